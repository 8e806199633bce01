#include "sdk/foundation/PlatformUserUpdates.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/CallbackHelper.h"

namespace velk::foundation {

Maybe<Error> IPlatformUserUpdateService::updatePlatformUser(Action actionType,
                                                            const std::shared_ptr<IPlatformUser>& user,
                                                            std::uint32_t userIndex)
{
    return Call<"velk_foundation_IPlatformUserUpdateService_updatePlatformUser", Error>(m_handle, actionType, user,
                                                                                        userIndex);
}

void IPlatformUserUpdateService::refreshFromWexnetUserList()
{
    Call<"velk_foundation_IPlatformUserUpdateService_refreshFromWexnetUserList">(m_handle);
}

void IPlatformUserUpdateListener::addPlatformUserUpdatedCallback(
    const velk::Callback<IPlatformUserUpdateService::Action, IPlatformUser, std::uint32_t>& callback)
{
    const CallbackHelper::ListenerScope listener;
    Call<"velk_foundation_IPlatformUserUpdateListener_addPlatformUserUpdatedCallback">(m_handle, callback);
}

void IPlatformUserUpdateListener::getPlatformUserList(
    const Map<std::uint32_t, ObjectRef<IPlatformUser>>& outPlatformUserList) const
{
    Call<"velk_foundation_IPlatformUserUpdateListener_getPlatformUserList">(m_handle, outPlatformUserList);
}

IPlatformUserUpdateListener::Status IPlatformUserUpdateListener::getStatus() const
{
    return Call<"velk_foundation_IPlatformUserUpdateListener_getStatus", Status>(m_handle);
}

std::shared_ptr<IPlatformUserUpdateService> PlatformUserUpdateService::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_PlatformUserUpdateService_getService", IPlatformUserUpdateService>(hub);
}

std::shared_ptr<IPlatformUserUpdateListener> PlatformUserUpdateListener::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_PlatformUserUpdateListener_getService", IPlatformUserUpdateListener>(hub);
}

} // namespace velk::foundation
