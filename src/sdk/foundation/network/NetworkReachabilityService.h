#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"

namespace velk::foundation {

enum class NetworkStatus : std::uint32_t { UNKNOWN, OFFLINE, DEAD, ONLINE };

/// Tells whether the device can reach the network. Each user makes one of their own.
class INetworkReachabilityService : public Wrapper<"velk_foundation_INetworkReachabilityService_destroy"> {
public:
    using Wrapper::Wrapper;

    static std::shared_ptr<INetworkReachabilityService> createService(const std::shared_ptr<IHub>& hub);

    Maybe<Error> initialize();

    /// Reports every later change.
    void registerNetworkStatusUpdateCallback(const velk::Callback<NetworkStatus>& callback);
    NetworkStatus getNetworkStatus() const;
    void forceRedetectNetworkStatus(const velk::Callback<NetworkStatus>& callback);
};

} // namespace velk::foundation
