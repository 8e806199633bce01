/*
 * Runs the inherited sign-in with the app's client, logging slot 0's identity status on each frame
 * that has a hub.
 */
#include "devtools/samples/AppAuthenticationExample.h"

#include "devtools/settings/DevSettings.h"
#include "engine/core/Log.h"
#include "sdk/bridge/SdkManager.h"
#include "sdk/foundation/IdentityService.h"

namespace trelm::devtools {

AppAuthenticationExample::AppAuthenticationExample(QQuickItem* parent)
    : AppAuthenticationExample("AuthenticationExample", parent)
{
}

AppAuthenticationExample::AppAuthenticationExample(const char* name, QQuickItem* parent)
    : AuthenticationExample(name,
                            {"ZEFIA_75_YAVY_UHU", DevSettings::Get().AppSampleSecrets().ClientSecret,
                             DevSettings::Get().AppSampleSecrets().CryptSecret},
                            parent)
{
}

void AppAuthenticationExample::FrameStep()
{
    // Repeats the base's three steps instead of calling its FrameStep, because the status line
    // belongs between them, ahead of this frame's pump.
    ActOnState();
    if (Hub)
        engine::log::Info("Status " +
                          IdentityStatusName(static_cast<std::uint32_t>(Hub->getIdentityService()->getStatus(0))));
    PumpSdk();
    QuitWhenFinished();
}

void AppAuthenticationExample::Teardown()
{
    // The base lets go of the service and the hub first; the SDK stops only after that.
    AuthenticationExample::Teardown();
    velk::SdkManager::StopSdk();
}

} // namespace trelm::devtools
