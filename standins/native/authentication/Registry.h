#pragma once

#include "native/core/Reply.h"
#include "sdk/authentication/ThirdPartyRegistry.h"

namespace native {

/// A registry of outside authenticators: a status per type and user, and named texts per id and user.
class Registry : public Object {
public:
    using Status = velk::authentication::ThirdPartyRegistry::AuthenticatorStatus;
    using UpdateType = velk::authentication::ThirdPartyRegistry::UpdateType;
    using Parameters = std::map<std::string, std::string>;
    using Key = std::pair<std::string, std::uint32_t>;

    using Object::Object;

    /// Moves the type's status to `to` when it is one of `from`; fails with `INVALID_STATUS` otherwise.
    void Move(const std::string& type, const std::set<Status>& from, Status to, std::uint32_t user);

    void Add(const std::string& id, const Parameters& parameters, std::uint32_t user);
    /// With `names`, only those parameters go, and the id with the last of them.
    void Remove(const std::string& id, const Maybe<Parameters>& names, std::uint32_t user);

    std::map<Key, Status> statuses;
    std::map<Key, Parameters> ids;
    Listeners<Text, UpdateType, std::uint32_t> listeners;
};

} // namespace native
