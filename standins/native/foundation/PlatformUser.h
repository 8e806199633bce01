#pragma once

#include "native/core/Object.h"

namespace native {

/// A user of the device's own account system, which here is the computer's: a first-party id is a user id of the
/// system. It belongs to no hub.
struct PlatformUser : Object {
    explicit PlatformUser(std::uint64_t userId);

    const std::uint64_t id;
    const Text displayName; // absent for an id that names no user of the system
};

} // namespace native
