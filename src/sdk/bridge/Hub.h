#pragma once

#include "sdk/bridge/interop/Wrapper.h"

namespace velk::foundation {

class IApplicationLifecycleService;
class IDirectorService;
class IEnvironmentService;
class IIdentityService;
class IJob;
class ILoggingService;
class INetworkService;
class IPersistenceService;
class IPlatformUserUpdateListener;
class IPlatformUserUpdateService;
class IRateLimitService;

struct HubConfig {
    Text clientId;
    Text productId;
    Text overrideEnvironmentIdentifier;
    Text defaultEnvironmentIdentifier;
    Text wexnetInitParams;
    std::uint32_t autoReconnectWexnetIntervalInSeconds = 0;
    Text encryptionSeed;
    std::uint32_t clientIndex = 0;
    bool disableEnvironmentDetectionAutoStart = false;
};

/// The SDK's root: it hands out the services, and delivers their results when it is pumped.
class IHub : public Wrapper<"velk_foundation_Hub_destroy"> {
public:
    using Wrapper::Wrapper;

    /// The periodic work; once a frame, before `invokeCallbacks`.
    void idle();

    /// Runs the pending callbacks, of every group or of one, on this thread.
    void invokeCallbacks();
    void invokeCallbacks(std::uint32_t groupId);

    Maybe<HubConfig> getConfig() const;

    // Each gives the same wrapper for as long as that lives. A service's state is the hub's, and outlasts its wrappers.
    std::shared_ptr<ILoggingService> getLoggingService() const;
    std::shared_ptr<IDirectorService> getDirectorService() const;
    std::shared_ptr<IApplicationLifecycleService> getApplicationLifecycleService() const;
    std::shared_ptr<IIdentityService> getIdentityService() const;
    std::shared_ptr<IPersistenceService> getPersistenceService() const;
    std::shared_ptr<IPlatformUserUpdateService> getPlatformUserUpdateService() const;
    std::shared_ptr<IPlatformUserUpdateListener> getPlatformUserUpdateListener() const;
    std::shared_ptr<INetworkService> getNetworkService() const;
    std::shared_ptr<IEnvironmentService> getEnvironmentService() const;
    std::shared_ptr<IRateLimitService> getRateLimitService() const;

    /// The job is kept alive until its `cleanup`.
    void addJob(const std::shared_ptr<IJob>& job);
};

namespace Hub {
std::shared_ptr<IHub> create(const Maybe<HubConfig>& config);
} // namespace Hub

} // namespace velk::foundation
