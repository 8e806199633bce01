#pragma once

#include "native/core/Object.h"

namespace native {

/// A user of the device's own account system; it belongs to no hub.
struct PlatformUser : Object {
    explicit PlatformUser(std::uint64_t userId) : id(userId) {}

    const std::uint64_t id;
};

} // namespace native
