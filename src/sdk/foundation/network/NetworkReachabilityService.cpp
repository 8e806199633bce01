#include "sdk/foundation/network/NetworkReachabilityService.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/CallbackHelper.h"

namespace velk::foundation {

std::shared_ptr<INetworkReachabilityService>
INetworkReachabilityService::createService(const std::shared_ptr<IHub>& hub)
{
    return Create<"velk_foundation_INetworkReachabilityService_createService", INetworkReachabilityService>(hub);
}

Maybe<Error> INetworkReachabilityService::initialize()
{
    return Call<"velk_foundation_INetworkReachabilityService_initialize", Error>(m_handle);
}

void INetworkReachabilityService::registerNetworkStatusUpdateCallback(const velk::Callback<NetworkStatus>& callback)
{
    const CallbackHelper::ListenerScope listener;
    Call<"velk_foundation_INetworkReachabilityService_registerNetworkStatusUpdateCallback">(m_handle, callback);
}

NetworkStatus INetworkReachabilityService::getNetworkStatus() const
{
    return Call<"velk_foundation_INetworkReachabilityService_getNetworkStatus", NetworkStatus>(m_handle);
}

void INetworkReachabilityService::forceRedetectNetworkStatus(const velk::Callback<NetworkStatus>& callback)
{
    Call<"velk_foundation_INetworkReachabilityService_forceRedetectNetworkStatus">(m_handle, callback);
}

} // namespace velk::foundation
