/*
 * Forwards sign-in results and the app's return to the foreground to ColorModeSwitcher, which
 * holds the mode itself. Start subscribes to both sources and OnDestroy undoes the static one. A
 * sign-in reaches the switcher after a short delay, a sign-out at once, and a regained focus or
 * ended pause goes through UpdateAppearance.
 */
#include "app/ThemeManager.h"

#include "shell/utility/Utility.h"

#include "engine/core/Log.h"
#include "gateway/signin/AuthenticationManager.h"

#include <QGuiApplication>

namespace trelm {

void ThemeManager::Start()
{
    AuthenticationManager::LoginStateChanged.Add(this, &ThemeManager::LoginStateChanged);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { OnApplicationFocus(state == Qt::ApplicationActive); });
}

void ThemeManager::OnDestroy()
{
    // The event is static and outlives this object, so it must be removed by hand; the Qt
    // connection ends with its context object.
    AuthenticationManager::LoginStateChanged.Remove(this);
    ForgetSingleton();
}

void ThemeManager::SwitchTheme(EColorMode mode)
{
    ColorModeSwitcher::SwitchColorMode(mode);
}

void ThemeManager::UpdateAppearance()
{
    engine::log::Info("##ThemeUpdate UpdateAppearance " + engine::EnumName(ColorModeSwitcher::CurrentTheme()));
    if (ColorModeSwitcher::CurrentTheme() == EColorMode::SystemDefault)
        ColorModeSwitcher::RefreshSystemTheme();
}

void ThemeManager::LoginStateChanged(bool isLoggedIn)
{
    engine::log::Info(QString("##ThemeUpdate LoginStateChanged: ") + (isLoggedIn ? "True" : "False"));
    // A sign-out overtakes a sign-in's pending restore, or the signed-out app would take the persona's colours.
    m_restoreSavedMode.Stop();
    if (!isLoggedIn) {
        ColorModeSwitcher::OnLoginStateChanged(false);
        return;
    }
    // The handle is kept so that the next sign-in result can stop a restore that is still waiting.
    m_restoreSavedMode =
        StartCoroutine(Utility::CallFunctionAfterSomeDelay([] { ColorModeSwitcher::OnLoginStateChanged(true); }, 0.2));
}

void ThemeManager::OnApplicationFocus(bool focused)
{
    if (!focused) {
        m_isFocused = false;
        return;
    }
    // The flag starts true, so an activation without an earlier loss of focus refreshes nothing.
    if (m_isFocused)
        return;
    engine::log::Info("##ThemeUpdate OnApplicationFocus: True");
    m_isFocused = true;
    UpdateAppearance();
}

void ThemeManager::OnApplicationPause(bool paused)
{
    if (paused) {
        m_isPaused = true;
        return;
    }
    if (!m_isPaused)
        return;
    engine::log::Info("##ThemeUpdate OnApplicationPause: False");
    m_isPaused = false;
    UpdateAppearance();
}

} // namespace trelm
