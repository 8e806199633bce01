#include "sdkscene/SdkLifeCycleHelper.h"

#include "engine/core/FrameDemand.h"
#include "engine/scene/Scenes.h"
#include "sdk/bridge/Job.h"
#include "sdk/bridge/interop/CallbackHelper.h"

#include <QGuiApplication>

namespace velk {
namespace {

// An empty setting is an absent one, as the hub's configuration leaves it unset.
Text ToText(const QString& value)
{
    return value.isEmpty() ? Text{} : Text{value.toStdString()};
}

} // namespace

std::shared_ptr<foundation::IHub> SdkLifeCycleHelper::hub() const
{
    return m_lifeCycle ? m_lifeCycle->hub() : nullptr;
}

void SdkLifeCycleHelper::Awake()
{
    engine::scenes::DontDestroyOnLoad(this);
    SdkLifeCycle::Settings settings;
    for (const QString& module : m_moduleList)
        settings.moduleList.push_back(module.toStdString());
    settings.pumpWhileSuspended = m_pumpWhileSuspended;
    settings.clientIdAndroid = ToText(m_clientIdAndroid);
    settings.productIdAndroid = ToText(m_productIdAndroid);
    settings.defaultEnvironmentIdentifier = ToText(m_defaultEnvironmentIdentifier);
    settings.wexnetInitParams = ToText(m_wexnetInitParams);
    settings.encryptionSeed = ToText(m_encryptionSeed);
    settings.clientIndex = m_clientIndex;
    m_lifeCycle = std::make_unique<SdkLifeCycle>(std::move(settings));
    // The engine's pause is the window's minimising; the app also leaves the foreground when another window is active.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (m_lifeCycle)
            m_lifeCycle->OnApplicationFocus(state == Qt::ApplicationActive);
    });
}

void SdkLifeCycleHelper::Update()
{
    if (!m_lifeCycle)
        return;
    m_lifeCycle->Update();
    // An answer that the SDK still owes, or a job that it runs a turn of in each pump, needs the next frame.
    if (CallbackHelper::AwaitedCount() > 0 || foundation::IJob::HeldCount() > 0)
        engine::frames::Request();
}

void SdkLifeCycleHelper::OnApplicationPause(bool paused)
{
    if (m_lifeCycle)
        m_lifeCycle->OnApplicationPause(paused);
}

void SdkLifeCycleHelper::OnApplicationQuit()
{
    if (m_lifeCycle)
        m_lifeCycle->OnApplicationQuit();
}

} // namespace velk
