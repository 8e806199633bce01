#pragma once

#include "native/core/Reply.h"
#include "native/foundation/PlatformUser.h"
#include "sdk/foundation/IdentityService.h"

namespace native {

/// Who is signed in on each of a hub's user slots. The sign-in services write it; nothing of it is stored.
class Identity : public Object {
public:
    using Service = velk::foundation::IIdentityService;
    using Status = Service::Status;

    struct User {
        Maybe<Service::TokenInfo> token;
        Maybe<Service::PersonaInfo> persona;
        Maybe<Service::PersonaInfo> gameStatePersona;
        List<Service::BasePersonaInfo> personas;
        std::shared_ptr<PlatformUser> platformUser;
    };

    using Object::Object;

    User& UserAt(std::uint32_t userIndex) { return m_users[userIndex]; }
    Status StatusOf(std::uint32_t userIndex) { return m_statuses[userIndex]; }

    /// Tells the listeners, also when the status stays the same.
    void SetStatus(Status status, std::uint32_t userIndex)
    {
        m_statuses[userIndex] = status;
        listeners(status, userIndex);
    }

    /// Empties the slot and makes it `UNUSED`.
    void Forget(std::uint32_t userIndex)
    {
        m_users[userIndex] = {};
        SetStatus(Status::UNUSED, userIndex);
    }

    Listeners<Status, std::uint32_t> listeners;

private:
    std::map<std::uint32_t, User> m_users;
    std::map<std::uint32_t, Status> m_statuses;
};

} // namespace native
