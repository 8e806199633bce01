/*
 * Moves the start-up along and shows how far it has come. Steps arrive through the static
 * updateSplashScreen event; each one is run, counted and turned into a bar movement. Some steps
 * raise the next: CheckCheats leads to ForceUpdate, and that to AutoSignIn unless an update is
 * forced. Signals from the server and the scenes are translated into the same steps. Whenever a
 * bar movement ends, the screen checks whether the server is ready and the menu loaded, and closes
 * once both are true.
 */
#include "app/screens/SplashScreen.h"

#include "app/Boot.h"
#include "app/GameManager.h"
#include "app/RunConfig.h"
#include "app/popups/PopupManager.h"
#include "app/utility/MonoUtility.h"
#include "shell/utility/ConstantData.h"

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/scene/Scenes.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/remote/PyreManager.h"
#include "gateway/signin/AuthenticationManager.h"

#include <QDesktopServices>
#include <QUrl>

namespace trelm {

namespace {
// Length of one step's bar movement; a further step cuts the running one short and starts its own.
constexpr double kStepSeconds = 0.2;
} // namespace

void SplashScreen::Start()
{
    m_maxTriggers = int(UpdateType::Max);
    // The splash listens to its own event before the menu check below, or the raise there would
    // not reach it.
    updateSplashScreen.Add(this, &SplashScreen::OnSplashScreenUpdate);
    onSplashScreenUpdateFailed.Add(this, &SplashScreen::OnSplashScreenUpdateFailed);
    GameManager::onSceneLoaded.Add(this, &SplashScreen::OnSceneLoaded);
    NetworkManager::ServerInitializedCallback.Add(this, &SplashScreen::OnServerInitialized);
    NetworkManager::MandatoryRPCDoneCount.Add(this, &SplashScreen::OnMandatoryRPCDone);
    AuthenticationManager::PersonaDataAvailable.Add(this, &SplashScreen::OnPersonaDataAvailable);
    // A menu that loaded before the splash listened still counts.
    if (engine::scenes::IsLoaded(kMenuScene))
        updateSplashScreen.Raise(UpdateType::MenuSceneLoaded);
}

void SplashScreen::OnDisable()
{
    updateSplashScreen.Remove(this);
    onSplashScreenUpdateFailed.Remove(this);
    GameManager::onSceneLoaded.Remove(this);
}

void SplashScreen::OnServerInitialized(bool)
{
    m_isServerReady = true;
    // Jumps the count over steps that did not come, but never back. From a count of 6 it goes to
    // 9, the value of LoadMenuScene; handling that step makes it 10, and the bar heads for 10/11.
    m_currentTriggers = std::max(m_currentTriggers, int(UpdateType::LoadMenuScene));
    updateSplashScreen.Raise(UpdateType::LoadMenuScene);
}

void SplashScreen::OnMandatoryRPCDone(int count)
{
    // Count 3 gives 5 + 3 - 1 = 7, which is MandatoryRPC3. The range matters: a count of 5 would
    // give 9 and pass for LoadMenuScene.
    if (count >= 1 && count <= 4)
        updateSplashScreen.Raise(UpdateType(int(UpdateType::MandatoryRPC1) + count - 1));
}

void SplashScreen::OnPersonaDataAvailable()
{
    GameManager* game = GameManager::Instance();
    // Once the game has its UI manager, the splash leaves the choice alone. Without a game manager
    // the popup is opened as well.
    if (game && game->GetUIManager())
        return;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopUp(std::make_shared<PersonaPopupData>("L_lets_go_CTA"));
}

void SplashScreen::OnSceneLoaded(const engine::SceneInfo& scene)
{
    if (scene.buildIndex == kMenuScene)
        updateSplashScreen.Raise(UpdateType::MenuSceneLoaded);
}

void SplashScreen::OnSplashScreenUpdate(UpdateType updateType)
{
    engine::log::Info("[SplashScreen] Splash screen update triggered: {0} currentTriggersToCloseSplashScreen={1}/{2}",
                      updateType, m_currentTriggers, m_maxTriggers);
    // The step runs before its bar movement starts, so the flags it sets are in place when that
    // movement ends and OnProgressBarComplete() reads them.
    RunStep(updateType);
    ++m_currentTriggers;
    AnimateProgressBar(double(m_currentTriggers) / m_maxTriggers, kStepSeconds);
}

void SplashScreen::RunStep(UpdateType updateType)
{
    switch (updateType) {
    case UpdateType::PyreInitialization:
        break;
    case UpdateType::CheckCheats:
        engine::jobs::Enqueue(this, [] {
            // Init comes before the raise because the ForceUpdate step goes on to use the network
            // manager.
            if (NetworkManager* network = NetworkManager::Instance())
                network->Init(ServerType::RemoteProduction, RunConfig::Environment());
            engine::log::Info("[SplashScreen] Use Remote Prod as default for _DIST");
            updateSplashScreen.Raise(UpdateType::ForceUpdate);
        });
        break;
    case UpdateType::ForceUpdate: {
        NetworkManager* network = NetworkManager::Instance();
        if (network)
            network->ClearCdnCacheIfNeeded();
        const PyreManager* pyre = PyreManager::Instance();
        // A forced update raises no further step, so the chain to sign-in ends here, though this
        // step still moves the bar. Without a PyreManager the start-up goes on as if no update
        // were forced.
        if (pyre && pyre->ShouldForceUpdate()) {
            ShowUpdatePopup();
            engine::log::Info("[SplashScreen] Force update required. Showing update popup. Not doing auto sign-in.");
            break;
        }
        ConstantData::SetIsFirstTimeUser(false);
        updateSplashScreen.Raise(UpdateType::AutoSignIn);
        break;
    }
    case UpdateType::AutoSignIn:
        if (NetworkManager* network = NetworkManager::Instance())
            network->TryAutoLogin();
        break;
    case UpdateType::LoadMenuScene:
        // The public event can bring this step without OnServerInitialized(), so the flag is set
        // here too.
        m_isServerReady = true;
        // A menu already loaded is noted at once; otherwise the game is sent to its root, and
        // OnSceneLoaded() reports the menu when it arrives.
        if (GameManager* game = GameManager::Instance(); game && !engine::scenes::IsLoaded(kMenuScene))
            game->ExitToRoot(GameManager::EExitToRootOption::None);
        else if (engine::scenes::IsLoaded(kMenuScene))
            m_isMenuSceneLoaded = true;
        break;
    case UpdateType::MenuSceneLoaded:
        m_isMenuSceneLoaded = true;
        if (ConstantData::IsWelcomeSeen())
            if (PopupManager* popups = PopupManager::Instance())
                popups->OpenPopUp(std::make_shared<PopUpData>(EPopupType::WhatsNewPopup));
        break;
    // Steps without a case, such as the mandatory RPCs, end up here. They are still counted, since
    // the counting is done by the caller.
    default:
        engine::log::Warning("Unhandled splash screen update type: {0}", updateType);
        break;
    }
}

void SplashScreen::ShowUpdatePopup()
{
    auto popup = std::make_shared<GenericPopupData>(
        "L_NEWUPDATE_TITLE", "L_NEWUPDATE_DESC",
        ButtonInfo{"L_UpdateNow_CTA", [] { QDesktopServices::openUrl(QUrl(RunConfig::StorePage())); }});
    // With no close button and no closing on the action, the popup is still there when the player
    // comes back from the store.
    popup->hideCloseBtn = true;
    popup->closeOnAction = false;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopUp(popup);
}

void SplashScreen::AnimateProgressBar(double targetValue, double duration)
{
    // An equal target passes and runs the movement again, which also repeats the check at its end.
    if (targetValue < m_lastTargetPercent)
        return;
    // Stored without the limit of 1. A twelfth step gives 12/11, about 1.09, while the bar itself
    // is sent to 1.
    m_lastTargetPercent = targetValue;
    engine::Tween::KillAll(this);
    engine::Tween::Value(this, progressBar(), std::min(targetValue, 1.0), duration, [this](double value) {
        SetProgressBar(value);
    }).OnComplete([this] { OnProgressBarComplete(); });
}

void SplashScreen::OnProgressBarComplete()
{
    // Too early is no loss: the step that brings the missing flag starts another movement, which
    // ends here again. The first flag keeps the closing from running twice.
    if (m_isSplashScreenCompleted || !m_isServerReady || !m_isMenuSceneLoaded)
        return;
    m_isSplashScreenCompleted = true;
    engine::log::Info("[SplashScreen] Initial progress bar animation complete.");
    CompleteSplashScreen();
}

void SplashScreen::CompleteSplashScreen()
{
    engine::Tween::KillAll(this);
    // Fills the rest of the bar, waits a moment, then sets up the menu while the splash still
    // covers it. Hiding comes last, and HasSplashEnded() turns true only after that.
    engine::Tween::Sequence(this)
        .Append(engine::Tween::Value(this, progressBar(), 1, 0.1, [this](double value) { SetProgressBar(value); }))
        .AppendInterval(0.2)
        .AppendCallback([this] {
            if (GameManager* game = GameManager::Instance())
                game->InitializeMenuScreen();
            setVisible(false);
            engine::log::Info("Splash screen hidden.");
        });
}

void SplashScreen::OnSplashScreenUpdateFailed(UpdateType updateType)
{
    // Stops the bar where it stands and drops its completion, which might otherwise close the
    // splash after a failure.
    engine::Tween::KillAll(this);
    switch (updateType) {
    case UpdateType::PyreInitialization:
        engine::log::Error("Pyre initialization failed during splash screen update.");
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopUp(std::make_shared<GenericPopupData>("L_Error", "Pyre initialization failed.",
                                                                 ButtonInfo{"L_CLOSE_CTA", [] {
                                                                                if (MonoUtility* utility =
                                                                                        MonoUtility::Instance())
                                                                                    utility->RestartApp();
                                                                            }}));
        break;
    case UpdateType::AutoSignIn:
        // A failed automatic sign-in is not treated as an error: no popup and no log entry.
        break;
    case UpdateType::MenuSceneLoaded:
        engine::log::Error("Scene loading failed during splash screen update.");
        break;
    default:
        engine::log::Error("Unknown issue during splash screen update.");
        break;
    }
}

} // namespace trelm
