#pragma once

#include "engine/json/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
struct SceneInfo;
}

namespace trelm {

/// The steps of the start-up; `Max` is their number.
NAMED_ENUM(UpdateType, PyreInitialization, PyreRemoteConfigFetch, CheckCheats, ForceUpdate, AutoSignIn, MandatoryRPC1,
           MandatoryRPC2, MandatoryRPC3, MandatoryRPC4, LoadMenuScene, MenuSceneLoaded, Max);

/// The first screen. It counts the start-up's steps, starts the next for some, and gives way to the home screen once
/// the server is ready and the menu has loaded; a forced update stops it at the update popup.
class SplashScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// 0 to 1.
    SCENE_STATE(double, progressBar, SetProgressBar, 0)

public:
    static inline engine::Event<UpdateType> updateSplashScreen;
    static inline engine::Event<UpdateType> onSplashScreenUpdateFailed;

    bool HasSplashEnded() const { return m_isSplashScreenCompleted && !IsActiveSelf(); }
    /// The bar never moves backwards.
    void AnimateProgressBar(double targetValue, double duration);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnSplashScreenUpdate(UpdateType updateType);
    void OnSplashScreenUpdateFailed(UpdateType updateType);
    void OnSceneLoaded(const engine::SceneInfo& scene);
    void OnServerInitialized(bool isLoggedIn);
    void OnMandatoryRPCDone(int count);
    void OnPersonaDataAvailable();
    void ShowUpdatePopup();
    void RunStep(UpdateType updateType);
    void OnProgressBarComplete();
    void CompleteSplashScreen();

    int m_maxTriggers = int(UpdateType::Max);
    int m_currentTriggers = 0;
    // The way on needs both, in whichever order and however often they come.
    bool m_isServerReady = false;
    bool m_isMenuSceneLoaded = false;
    double m_lastTargetPercent = 0;
    bool m_isSplashScreenCompleted = false;
};

} // namespace trelm
