#pragma once

#include "app/navigation/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "gateway/records/cardteam/CardTeamData.h"

#include <QPointer>
#include <QVariantMap>

Q_MOC_INCLUDE("app/screens/Loader.h")

namespace trelm {

class Loader;
class UIManager;
struct AbilityInfo;
struct NetworkError;

/// The app's controller: start-up, navigation, the busy overlay, the one-second timer and the shared records.
class GameManager : public engine::Component, public engine::Singleton<GameManager>, public CardTeamData {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::Loader, loader)
    /// Asset paths by the name of a `UserPlatformType`.
    SCENE_VALUE(QVariantMap, personaIcons, {})

public:
    enum class EExitToRootOption { None, SessionFailure, NoInternet, NetworkError };

    static inline engine::Event<const engine::SceneInfo&> onSceneLoaded;
    /// Whole seconds that have passed: one at a time, or all of a pause at once.
    static inline engine::Event<int> onTimerUpdate;
    /// Raised before the states exit. Whatever a screen was waiting for will not come.
    static inline engine::Event<> onExitToRoot;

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
    /// Seconds spent on the previous screen; 0 when there is none.
    double screenTime() const;

    void ShowLoadingScreen(const QString& message = "L_LOADING", double duration = 0);
    void HideLoadingScreen();
    void InitializeMenuScreen();
    void UpdateTimer(int durationInSeconds) { onTimerUpdate.Raise(durationInSeconds); }

    /// Null while the menu scene is not loaded.
    UIManager* GetUIManager();
    void SetUIManager(UIManager* manager);

    void SetWallet(std::shared_ptr<Wallet> value) override;
    void SetAbilityInfo(std::shared_ptr<AbilityInfo> value);
    std::shared_ptr<AbilityInfo> abilityInfo;

    static bool userSharingEnabled();
    static void SetUserSharingEnabled(bool enabled);

    bool IsLocalizationDataLoaded() const { return m_isLocalizationDataLoaded; }
    static engine::Routine PopulateLocalizationDataAsync();

    /// The asset path of the platform's icon; empty when there is none.
    QString GetSpriteFromPlatformNamespace(const QString& platformNamespace) const;

    /// Adds to the trail of user actions that goes with a crash report.
    void AddKey(const QString& key);
    QString GetAllKeysAsText(const QString& separator) const { return m_keyQueue.join(separator); }

protected:
    void Awake() override { WakeSingleton(); }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void Update() override { m_stateMachine.Tick(); }
    engine::Routine StartUp();
    void Queue(std::function<void()> job);
    void RunExitToRoot(EExitToRootOption option, const NetworkError& error);

    StateMachine m_stateMachine{CreateState};
    QPointer<QObject> m_uiManager;
    QStringList m_keyQueue;
    bool m_isLocalizationDataLoaded = false;
};

} // namespace trelm
