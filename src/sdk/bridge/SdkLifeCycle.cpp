/*
 * Turns the build's settings into a hub configuration, starts the SDK on construction, and pumps
 * the hub on each update.
 */
#include "sdk/bridge/SdkLifeCycle.h"

namespace velk {

SdkLifeCycle::SdkLifeCycle(Settings settings) : m_settings(std::move(settings))
{
    // The override environment stays absent and environment detection keeps its default, as the
    // settings carry neither.
    foundation::HubConfig config;
    config.clientId = m_settings.clientIdAndroid;
    config.productId = m_settings.productIdAndroid;
    config.defaultEnvironmentIdentifier = m_settings.defaultEnvironmentIdentifier;
    config.wexnetInitParams = m_settings.wexnetInitParams;
    config.encryptionSeed = m_settings.encryptionSeed;
    config.clientIndex = m_settings.clientIndex;
    m_hub = SdkManager::StartSdk(config, m_settings.moduleList);
}

void SdkLifeCycle::Update()
{
    if (!m_hub || (m_isApplicationSuspended && !m_settings.pumpWhileSuspended))
        return;
    m_hub->idle();
    m_hub->invokeCallbacks();
}

} // namespace velk
