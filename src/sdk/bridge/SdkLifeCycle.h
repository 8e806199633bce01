#pragma once

#include "sdk/bridge/SdkManager.h"

namespace velk {

/// Starts the SDK from its settings, pumps the hub once a frame while the app is in the foreground, and ends it when
/// the app quits. The SDK's scene component is this, driven by the scene's occasions.
class SdkLifeCycle {
public:
    /// Given per build, and only read.
    struct Settings {
        std::vector<std::string> moduleList;
        bool pumpWhileSuspended = false;
        Text clientIdAndroid;
        Text productIdAndroid;
        Text defaultEnvironmentIdentifier;
        Text wexnetInitParams;
        Text encryptionSeed;
        std::uint32_t clientIndex = 0;
    };

    /// Starts the SDK.
    explicit SdkLifeCycle(Settings settings);

    void OnApplicationFocus(bool hasFocus) { m_isApplicationSuspended = !hasFocus; }
    void OnApplicationPause(bool isPaused) { m_isApplicationSuspended = isPaused; }

    /// Once a frame: `idle`, then `invokeCallbacks`, unless the app is suspended and that stops the pump.
    void Update();

    /// Lets go of the hub, so that the native objects are destroyed while the process is still whole.
    void OnApplicationQuit() { m_hub.reset(); }

    const std::shared_ptr<foundation::IHub>& hub() const { return m_hub; }

private:
    const Settings m_settings;
    std::shared_ptr<foundation::IHub> m_hub;
    bool m_isApplicationSuspended = false;
};

} // namespace velk
