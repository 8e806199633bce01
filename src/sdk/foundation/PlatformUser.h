#pragma once

#include "sdk/bridge/interop/Wrapper.h"

namespace velk::foundation {

/// One user of the device's own account system.
class IPlatformUser : public Wrapper<"velk_foundation_IPlatformUser_destroy"> {
public:
    using Wrapper::Wrapper;

    std::uint64_t getUserId() const;
    Text getUserIdAsString() const;
    Text getDisplayName() const;
    bool isValid() const;
    std::uint64_t getFirstPartyObject() const;
};

namespace PlatformUser {
std::shared_ptr<IPlatformUser> createForUserIndex(std::uint8_t firstPartyUserIndex);
std::shared_ptr<IPlatformUser> createForUserId(std::uint64_t firstPartyUserId);
} // namespace PlatformUser

} // namespace velk::foundation
