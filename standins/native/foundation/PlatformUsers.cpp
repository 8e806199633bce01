#include "native/foundation/PlatformUser.h"

#include "native/core/Entry.h"
#include "sdk/foundation/PlatformUserUpdates.h"

#include <pwd.h>
#include <unistd.h>

namespace native {
namespace {

using Action = velk::foundation::IPlatformUserUpdateService::Action;
using ListenerStatus = velk::foundation::IPlatformUserUpdateListener::Status;
using Code = velk::foundation::FoundationError::Code;

Text NameOfUser(std::uint64_t id)
{
    if (id > std::numeric_limits<uid_t>::max())
        return std::nullopt;
    passwd entry{};
    passwd* found = nullptr;
    std::string buffer(16384, '\0');
    getpwuid_r(static_cast<uid_t>(id), &entry, buffer.data(), buffer.size(), &found);
    if (!found)
        return std::nullopt;
    const std::string_view fullName = found->pw_gecos ? found->pw_gecos : "";
    const std::string_view name = fullName.substr(0, fullName.find(','));
    return std::string(name.empty() ? found->pw_name : name);
}

/// A hub's table of platform users, one a slot, and who hears of its changes.
struct PlatformUsers : Object {
    using Object::Object;

    void Update(Action action, const std::shared_ptr<PlatformUser>& user, std::uint32_t slot)
    {
        if (slot == velk::foundation::IPlatformUserUpdateService::kInvalidUserIndex)
            throw Failure(Code::INVALID_ARGUMENT, "That index names no slot");
        const bool isUsed = bySlot.contains(slot);
        switch (action) {
        case Action::ADD:
            if (isUsed)
                throw Failure(Code::PLATFORMUSERUPDATE_INDEX_USED, "The slot has a user");
            [[fallthrough]];
        case Action::SET:
            if (!user)
                throw Failure(Code::PLATFORMUSERUPDATE_MISSING_FIRST_PARTY_USER, "No user was given");
            bySlot[slot] = user;
            break;
        case Action::REMOVE:
            if (!isUsed)
                throw Failure(Code::PLATFORMUSERUPDATE_INDEX_EMPTY, "The slot has no user");
            bySlot.erase(slot);
            break;
        default:
            throw Failure(Code::PLATFORMUSERUPDATE_UNKNOWN_ACTION, "No such action");
        }
        listeners(action, user, slot);
    }

    std::map<std::uint32_t, std::shared_ptr<PlatformUser>> bySlot;
    Listeners<Action, std::shared_ptr<PlatformUser>, std::uint32_t> listeners;
};

/// The listener's face of the same table.
struct PlatformUserListener : Object {
    using Object::Object;

    PlatformUsers& Users() { return hub().Service<PlatformUsers>(); }
};

using UserList = velk::Map<std::uint32_t, velk::ObjectRef<velk::foundation::IPlatformUser>>;

} // namespace

PlatformUser::PlatformUser(std::uint64_t userId) : id(userId), displayName(NameOfUser(userId)) {}

// The system has one user at a time: the one who runs the program.
VELK_ENTRY(velk_foundation_PlatformUser_createForUserIndex,
           [](std::uint8_t index) { return index == 0 ? std::make_shared<PlatformUser>(getuid()) : nullptr; });
VELK_ENTRY(velk_foundation_PlatformUser_createForUserId,
           [](std::uint64_t id) { return std::make_shared<PlatformUser>(id); });

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IPlatformUser_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<PlatformUser>);
ENTRY(getUserId, [](PlatformUser& self) { return self.id; });
ENTRY(getUserIdAsString, [](PlatformUser& self) { return std::to_string(self.id); });
ENTRY(getDisplayName, [](PlatformUser& self) { return self.displayName; });
ENTRY(isValid, [](PlatformUser& self) { return self.displayName.has_value(); });
ENTRY(getFirstPartyObject, [](PlatformUser& self) { return self.id; });

#undef ENTRY
#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IPlatformUserUpdateService_##operation, __VA_ARGS__)

VELK_ENTRY(velk_foundation_IHub_getPlatformUserUpdateService, ServiceGetter<PlatformUsers>);
VELK_ENTRY(velk_foundation_PlatformUserUpdateService_getService, ServiceGetter<PlatformUsers>);
ENTRY(destroy, Destroyer<PlatformUsers>);
ENTRY(updatePlatformUser,
      [](PlatformUsers& self, Action action, const std::shared_ptr<PlatformUser>& user, std::uint32_t slot) {
          self.Update(action, user, slot);
          return Maybe<Error>();
      });
// There is no networking layer with a user list of its own: the table is already all there is.
ENTRY(refreshFromWexnetUserList, [](PlatformUsers&) {});

#undef ENTRY
#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IPlatformUserUpdateListener_##operation, __VA_ARGS__)

VELK_ENTRY(velk_foundation_IHub_getPlatformUserUpdateListener, ServiceGetter<PlatformUserListener>);
VELK_ENTRY(velk_foundation_PlatformUserUpdateListener_getService, ServiceGetter<PlatformUserListener>);
ENTRY(destroy, Destroyer<PlatformUserListener>);
ENTRY(addPlatformUserUpdatedCallback,
      [](PlatformUserListener& self, const Reply<Action, std::shared_ptr<PlatformUser>, std::uint32_t>& listener) {
          self.Users().listeners.Add(listener);
      });
// The caller's map crosses one way; its blocks are read, so freed, and nothing goes back.
ENTRY(getPlatformUserList, [](PlatformUserListener&, const UserList& /*outPlatformUserList*/) {});
ENTRY(getStatus, [](PlatformUserListener&) { return ListenerStatus::INITIALIZED; });

} // namespace native
