#pragma once

#include "app/AppShell.h"
#include "app/navigation/StateMachine.h"
#include "app/screens/Loader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "records/cardteam/CardTeamData.h"

#include <QPointer>
#include <QVariantMap>

namespace engine {
struct SceneInfo;
}

namespace trelm {

class UIManager;
struct Environment;
struct PersonalStaticData;
struct NetworkError;

/// The app's controller: start-up, navigation, the busy overlay, the one-second timer and the shared records.
class GameManager : public engine::Component, public engine::Singleton<GameManager>, public CardTeamData {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::Loader, loader)
    /// The console platforms' icons, in the scene's order: each entry's `NamespaceName` is the name of a
    /// `UserPlatformType`, its `Icon` a picture's path.
    SCENE_VALUE(QVariantList, personaIcons, {})

public:
    enum class EExitToRootOption { None, SessionFailure, NoInternet, NetworkError };

    using Component::Component;
    /// A manager torn down with its scene, without its destroy hook, must not stay registered as the shell.
    ~GameManager() override;

    static inline engine::Event<const engine::SceneInfo&> onSceneLoaded;
    /// Raised as an exit to the root runs, before the states above it go; what waited for them stops waiting.
    static inline engine::Event<EExitToRootOption> onExitToRoot;
    /// Whole seconds that have passed: one at a time, or all of a pause at once.
    static inline engine::Event<int> onTimerUpdate;

    static constexpr int maxQueueSize = 30;

    // Navigation. Each request is a job of the main-thread queue, and safe on any thread.
    void SwitchState(EStateKey key, const StateAdditionalData& additionalData = {});
    void PopState();
    void ExitToRoot(EExitToRootOption option = EExitToRootOption::None);
    void ExitToRoot(EExitToRootOption option, const NetworkError& error);
    void RefreshCurrentState();
    void UpdateActiveBackState(EStateKey key);

    BaseState* CurrentState() const { return m_stateMachine.CurrentState(); }
    BaseState* LastState() const { return m_stateMachine.LastState(); }
    EStateKey CurrentStateKey() const { return m_stateMachine.CurrentStateKey(); }
    EStateKey LastStateKey() const { return m_stateMachine.LastStateKey(); }
    void GetStateAndPreviousStateName(QString& currentStateName, QString& previousStateName) const;
    /// Seconds spent on the previous screen since it was last entered or resumed; 0 when there is none.
    double screenTime() const;

    void ShowLoadingScreen(const QString& message = "L_LOADING", double duration = 0);
    void HideLoadingScreen();
    /// Keeps the shown overlay up beneath the popups until it is hidden.
    void SinkLoadingScreenBeneathPopups();
    void InitializeMenuScreen();
    void UpdateTimer(int durationInSeconds) { onTimerUpdate.Raise(durationInSeconds); }

    /// Null while the menu scene is not loaded.
    UIManager* GetUIManager();
    /// The sign-in under way has been told complete. A menu that comes up after that, as when the persona is
    /// chosen over the splash, learns it here.
    bool IsSignInCompleted() const { return m_isSignInCompleted; }
    void SetUIManager(UIManager* manager);

    /// Also shows the new balances in the top bar.
    void SetWallet(std::shared_ptr<Wallet> value) override;
    /// Also keeps the record in the response cache.
    void SetAbilityInfo(std::shared_ptr<AbilityInfo> value) override;

    static bool userSharingEnabled();
    static void SetUserSharingEnabled(bool enabled);

    bool IsLocalizationDataLoaded() const { return m_isLocalizationDataLoaded; }
    /// Fills the shared text cache from the table "global-localization".
    static engine::Routine PopulateLocalizationDataAsync();

    /// The icon path of the console platform that has the namespace; empty when there is none.
    QString GetSpriteFromPlatformNamespace(const QString& platformNamespace, const Environment* environment) const;

    /// Adds to the trail of user actions that goes with a crash report; the oldest of a full trail is dropped.
    void AddKey(const QString& key);
    QString GetAllKeysAsText(const QString& separator) const { return m_keyQueue.join(separator); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Update() override { m_stateMachine.Tick(); }
    engine::Routine StartUp();
    void Queue(std::function<void()> job);
    void RunExitToRoot(EExitToRootOption option, const NetworkError* error);
    /// A screen change: a toast that is already fading would linger over the next screen's bar and title.
    static void DropFadingToasts();
    void OnSceneLoaded(const engine::SceneInfo& scene);

    StateMachine m_stateMachine{CreateState};
    AppShell m_shell;
    QPointer<UIManager> m_uiManager;
    QStringList m_keyQueue;
    bool m_isLocalizationDataLoaded = false;
    bool m_isSignInCompleted = false;
};

} // namespace trelm
