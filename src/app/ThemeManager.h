#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace trelm {

enum class EColorMode : int;

/// Keeps the colour mode in step with the sign-in and with the phone's own appearance.
class ThemeManager : public engine::Component, public engine::Singleton<ThemeManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void SwitchTheme(EColorMode mode);
    void UpdateAppearance();
    void LoginStateChanged(bool isLoggedIn);

protected:
    void Awake() override { WakeSingleton(); }
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::RoutineHandle m_restoreSavedMode;
    bool m_isFocused = true;
    bool m_isPaused = false;
};

} // namespace trelm
