#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "ui/theme/ColorModeSwitcher.h"

namespace trelm {

/// Keeps the colour mode in step with the sign-in and with the phone's own appearance.
class ThemeManager : public engine::Component, public engine::Singleton<ThemeManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void SwitchTheme(EColorMode mode);
    /// Looks at the phone again when the chosen mode follows it.
    void UpdateAppearance();
    /// The sign-in result: the persona's own mode shortly after a sign-in, the phone's at once after a sign-out.
    void LoginStateChanged(bool isLoggedIn);
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused) override;

protected:
    // The phone's mode is read at once: the splash, drawn before any switch, shows it too.
    void Awake() override
    {
        WakeSingleton();
        ColorModeSwitcher::GetCurrentColorMode();
    }
    void Start() override;
    void OnDestroy() override;

private:
    engine::RoutineHandle m_restoreSavedMode;
    bool m_isFocused = true;
    bool m_isPaused = false;
};

} // namespace trelm
