#include "ColorModeSwitcher.h"

#include "ui/shell/Shell.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/theme/Theme.h"

namespace trelm {

bool SystemTheme::IsSystemThemeSupported()
{
    return true;
}

EColorMode SystemTheme::Detect()
{
    return !IsSystemThemeSupported() || engine::Device::Get().IsDarkMode() ? EColorMode::Dark : EColorMode::Light;
}

namespace {

struct State {
    EColorMode currentTheme = EColorMode::SystemDefault;
    EColorMode previousColorMode = EColorMode::SystemDefault;
    EColorMode previousSystemDefaultColorMode = EColorMode::SystemDefault;
    EColorMode currentSystemColorMode = SystemTheme::Detect();
};

State& Get()
{
    static State state;
    static const bool isShown = [] {
        // Whatever is drawn before the first switch shows the phone's mode.
        engine::Theme::Get().SetDark(state.currentSystemColorMode == EColorMode::Dark);
        return true;
    }();
    Q_UNUSED(isShown);
    return state;
}

QString Lower(EColorMode mode)
{
    return engine::EnumName(mode).toLower();
}

} // namespace

EColorMode ColorModeSwitcher::CurrentTheme()
{
    return Get().currentTheme;
}

EColorMode ColorModeSwitcher::GetCurrentColorMode()
{
    const State& state = Get();
    return state.currentTheme == EColorMode::SystemDefault ? state.currentSystemColorMode : state.currentTheme;
}

void ColorModeSwitcher::SwitchColorMode(EColorMode selectedMode)
{
    switch (selectedMode) {
    case EColorMode::Light:
    case EColorMode::Dark:
        SwitchTo(selectedMode);
        return;
    case EColorMode::SystemDefault:
        engine::log::Info("##ThemeUpdate Switch to System Default Mode: " +
                          engine::EnumName(Get().currentSystemColorMode));
        SwitchToSystemDefault(true);
        return;
    }
}

void ColorModeSwitcher::OnLoginStateChanged(bool isLoggedIn)
{
    if (isLoggedIn)
        RetrieveSavedTheme();
    else
        RefreshSystemTheme();
}

void ColorModeSwitcher::RetrieveSavedTheme()
{
    IShell* shell = RegisteredShell();
    const QString personaId = shell ? shell->SelectedPersonaId() : QString();
    engine::log::Info("##ThemeUpdate RetrieveSavedTheme: {0}", personaId.isEmpty() ? "False" : "True");
    auto mode = EColorMode::SystemDefault;
    if (!personaId.isEmpty()) {
        const int saved = shell->SavedTheme(personaId);
        engine::log::Info("##ThemeUpdate RetrieveSavedTheme: {0} saved theme: {1}", personaId, saved);
        if (saved < 0 || saved > int(EColorMode::SystemDefault))
            return;
        mode = EColorMode(saved);
        Get().previousSystemDefaultColorMode = EColorMode::SystemDefault;
    }
    SwitchColorMode(mode);
}

void ColorModeSwitcher::RefreshSystemTheme()
{
    engine::log::Info("##ThemeUpdate RefreshSystemTheme: " + engine::EnumName(Get().currentSystemColorMode));
    SwitchToSystemDefault(false);
}

void ColorModeSwitcher::Reset()
{
    Get() = State{};
    engine::Theme::Get().SetDark(Get().currentSystemColorMode == EColorMode::Dark);
}

void ColorModeSwitcher::SwitchTo(EColorMode mode)
{
    State& state = Get();
    if (state.currentTheme == mode)
        return;
    state.currentTheme = mode;
    if (IShell* shell = RegisteredShell())
        shell->SendThemeChangeEvent(Lower(mode));
    UpdateTheme(mode, true);
}

void ColorModeSwitcher::SwitchToSystemDefault(bool save)
{
    State& state = Get();
    if (state.currentTheme != EColorMode::SystemDefault)
        state.previousSystemDefaultColorMode = EColorMode::SystemDefault; // the detection below counts as a change
    state.currentTheme = EColorMode::SystemDefault;
    const EColorMode detected = SystemTheme::Detect();
    engine::log::Info("##ThemeUpdate Detected System Theme: {0} (last detected: {1})", engine::EnumName(detected),
                      engine::EnumName(state.previousSystemDefaultColorMode));
    if (detected == state.previousSystemDefaultColorMode)
        return;
    state.previousSystemDefaultColorMode = detected;
    state.currentSystemColorMode = detected;
    if (IShell* shell = RegisteredShell())
        shell->SendThemeChangeEvent("system_" + Lower(detected));
    UpdateTheme(detected, save);
}

void ColorModeSwitcher::UpdateTheme(EColorMode mode, bool save)
{
    State& state = Get();
    IShell* shell = RegisteredShell();
    if (save && shell) {
        const QString personaId = shell->SelectedPersonaId();
        if (!personaId.isEmpty())
            shell->SaveTheme(personaId, int(state.currentTheme));
    }
    engine::log::Info("##ThemeUpdate UpdateTheme ColorMode: {0} (last ColorMode: {1})", engine::EnumName(mode),
                      engine::EnumName(state.previousColorMode));
    if (mode == state.previousColorMode)
        return;
    engine::Theme::Get().SetDark(mode == EColorMode::Dark);
    OnColorModeSwitch.Raise(mode);
    state.previousColorMode = mode;
}

} // namespace trelm
