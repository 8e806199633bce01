#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"
#include "sdk/bridge/codec/ObjectRef.h"
#include "sdk/foundation/PlatformUser.h"

namespace velk::foundation {

/// Sets, adds and removes the platform user of each user slot.
class IPlatformUserUpdateService : public Wrapper<"velk_foundation_IPlatformUserUpdateService_destroy"> {
public:
    static constexpr std::uint32_t kInvalidUserIndex = 0xFFFFFFFF;

    enum class Action : std::uint32_t { SET, ADD, REMOVE };

    using Wrapper::Wrapper;

    Maybe<Error> updatePlatformUser(Action actionType, const std::shared_ptr<IPlatformUser>& user,
                                    std::uint32_t userIndex);
    void refreshFromWexnetUserList();
};

/// Reports changes to the table of platform users.
class IPlatformUserUpdateListener : public Wrapper<"velk_foundation_IPlatformUserUpdateListener_destroy"> {
public:
    enum class Status : std::uint32_t { NOT_INITIALIZED, INITIALIZING, INITIALIZED, INITIALIZE_FAILED };

    using Wrapper::Wrapper;

    /// Reports every later change, with its slot.
    void addPlatformUserUpdatedCallback(
        const velk::Callback<IPlatformUserUpdateService::Action, IPlatformUser, std::uint32_t>& callback);

    /// The map crosses one way: nothing is read back into it.
    void getPlatformUserList(const Map<std::uint32_t, ObjectRef<IPlatformUser>>& outPlatformUserList) const;
    Status getStatus() const;
};

namespace PlatformUserUpdateService {
std::shared_ptr<IPlatformUserUpdateService> getService(const std::shared_ptr<IHub>& hub);
} // namespace PlatformUserUpdateService

namespace PlatformUserUpdateListener {
std::shared_ptr<IPlatformUserUpdateListener> getService(const std::shared_ptr<IHub>& hub);
} // namespace PlatformUserUpdateListener

} // namespace velk::foundation
