/*
 * Runs the app's start-up, its navigation and its shared one-second clock. Navigation requests are
 * not carried out in the call: each is queued as a job, and the job drives the state machine that
 * Update() ticks. Awake() claims the singleton and registers the shell; Start() then runs a
 * coroutine that fills the text cache, opens the root unless a splash will do so, and starts the
 * clock. Sign-in events from the gateway only flip a flag, which a menu that appears later can
 * read.
 */
#include "app/GameManager.h"

#include "app/UIManager.h"
#include "app/images/AssetManager.h"
#include "app/popups/PopupManager.h"
#include "app/screens/Loader.h"
#include "app/screens/SplashScreen.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/protocol/Environment.h"
#include "gateway/protocol/JsonManager.h"
#include "gateway/protocol/NetworkError.h"
#include "gateway/remote/PyreManager.h"
#include "gateway/signin/AuthenticationManager.h"
#include "records/cardteam/Countdown.h"
#include "shell/utility/Utility.h"
#include "ui/toast/ToastManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StringTable.h"

namespace trelm {

namespace {
constexpr auto kUserSharingKey = "userSharingEnabled";
}

void GameManager::Awake()
{
    WakeSingleton();
    // A second manager stops here, so it neither replaces the registered shell nor subscribes to
    // the events a second time.
    if (Instance() != this)
        return;
    SetShell(&m_shell);
    // Every record that counts down follows this clock, a pause's seconds included.
    onTimerUpdate.Add(this, [](int seconds) { Countdown::TickAll(seconds); });
    // Each sign-in result starts a run that is complete once its data is in.
    AuthenticationManager::LoginStateChanged.Add(this, [this](bool) { m_isSignInCompleted = false; });
    NetworkManager::SignInCompleted.Add(this, [this] { m_isSignInCompleted = true; });
}

GameManager::~GameManager()
{
    // Only this manager's own registration is withdrawn. If a newer manager has already registered
    // its shell, clearing it here would leave the widget kit with none. The check also makes it
    // harmless that OnDestroy() may have done the same before.
    if (RegisteredShell() == &m_shell)
        SetShell(nullptr);
}

void GameManager::OnDestroy()
{
    if (RegisteredShell() == &m_shell)
        SetShell(nullptr);
    ForgetSingleton();
}

void GameManager::SwitchState(EStateKey key, const StateAdditionalData& additionalData)
{
    engine::log::Info("GameManager SwitchState called with State: {0}, additionalData.Key: {1}", engine::EnumName(key),
                      engine::EnumName(additionalData.Key));
    // Key and data are captured by value, since the job may run after the caller's data is gone.
    // The toasts are dropped inside the job, so that this happens with the screen change and not
    // when it is requested.
    Queue([this, key, additionalData] {
        DropFadingToasts();
        m_stateMachine.SwitchState(key, additionalData);
    });
}

void GameManager::PopState()
{
    Queue([this] {
        DropFadingToasts();
        m_stateMachine.GoToBackState();
    });
}

void GameManager::ExitToRoot(EExitToRootOption option)
{
    Queue([this, option] { RunExitToRoot(option, nullptr); });
}

void GameManager::ExitToRoot(EExitToRootOption option, const NetworkError& error)
{
    // The job owns a copy of the error. RunExitToRoot() gets a pointer to that copy, which is
    // valid for as long as the job runs.
    Queue([this, option, error] { RunExitToRoot(option, &error); });
}

void GameManager::DropFadingToasts()
{
    if (ToastManager* toasts = ToastManager::Instance())
        toasts->DropFading();
}

void GameManager::RefreshCurrentState()
{
    Queue([this] {
        // The state is looked up when the job runs, so the one resumed is the current state at
        // that moment, not necessarily the one at the time of the request.
        if (BaseState* active = m_stateMachine.CurrentState())
            active->OnResume();
    });
}

void GameManager::UpdateActiveBackState(EStateKey key)
{
    Queue([this, key] { m_stateMachine.UpdateActiveBackState(key); });
}

void GameManager::RunExitToRoot(EExitToRootOption option, const NetworkError* error)
{
    // Closing comes before the popups below are opened; the other way round it would sweep away
    // the message that explains the exit. A plain exit with None leaves the popups alone.
    if (option != EExitToRootOption::None) {
        // A second loss of the connection keeps the popup that the first opened: its Retry asks again for what the
        // first lost, and this loss's own joins it.
        if (PopupManager* popups = PopupManager::Instance())
            popups->ClosePopupAndStopQueue(option == EExitToRootOption::NoInternet);
    }
    // NetworkError requested through the overload without an error closes the popups but shows no
    // message, as there is nothing to display.
    if (option == EExitToRootOption::NetworkError && error) {
        if (PopupManager* popups = PopupManager::Instance())
            popups->DisplayServerErrorPopup(*error);
    }
    if (option == EExitToRootOption::NoInternet) {
        if (NetworkManager* network = NetworkManager::Instance())
            network->SetInternetAvailability(false, [] {
                // The session is looked up again when the callback runs, because the one that was
                // there when the connection was lost may be gone by then.
                if (NetworkManager* retried = NetworkManager::Instance())
                    retried->DoPingRPC();
            });
    }
    // An export or a pack opening may have switched input off; at the root even Retry would be dead.
    if (UIManager* ui = GetUIManager())
        ui->ToggleRaycaster(true);
    if (onExitToRoot.HasHandlers())
        onExitToRoot.Raise(option);
    DropFadingToasts();
    // This comes last, so that handlers of onExitToRoot still find the states that are about to
    // go.
    m_stateMachine.ExitToRoot();
}

void GameManager::GetStateAndPreviousStateName(QString& currentStateName, QString& previousStateName) const
{
    currentStateName = engine::EnumName(CurrentStateKey());
    previousStateName = engine::EnumName(LastStateKey());
}

double GameManager::screenTime() const
{
    const BaseState* previous = LastState();
    // Dividing by 1000.0 keeps the fraction: 2500 ms gives 2.5 seconds, where a whole-number
    // division would give 2.
    return previous ? previous->lastStateChangeTime.msecsTo(engine::clock::UtcNow()) / 1000.0 : 0;
}

void GameManager::ShowLoadingScreen(const QString& message, double duration)
{
    loader()->ShowLoader(message, duration);
}

void GameManager::HideLoadingScreen()
{
    loader()->StopLoader();
}

void GameManager::SinkLoadingScreenBeneathPopups()
{
    loader()->SinkBeneathPopups();
}

void GameManager::InitializeMenuScreen()
{
    if (UIManager* ui = GetUIManager())
        ui->AnimateHomeScreenTuples();
}

UIManager* GameManager::GetUIManager()
{
    // The QPointer turns null by itself when the UI manager is destroyed, so a reloaded menu scene
    // is found by a new search. While there is no UI manager, each call searches the scene again.
    if (!m_uiManager)
        m_uiManager = engine::scenes::FindObjectOfType<UIManager>();
    return m_uiManager;
}

void GameManager::SetUIManager(UIManager* manager)
{
    m_uiManager = manager;
}

void GameManager::SetWallet(std::shared_ptr<Wallet> value)
{
    // The record is stored before the top bar is told to update, so that the display can read the
    // new balances.
    CardTeamData::SetWallet(std::move(value));
    if (UIManager* ui = GetUIManager())
        ui->topBarDisplay()->UpdateWalletDisplay();
}

void GameManager::SetAbilityInfo(std::shared_ptr<AbilityInfo> value)
{
    // The cache is written first because the move below empties the pointer. A null value is
    // passed on to the shared records but leaves the cached copy as it was.
    if (value)
        JsonManager::SavePlayerAbilityDataToCache(*value);
    CardTeamData::SetAbilityInfo(std::move(value));
}

bool GameManager::userSharingEnabled()
{
    // Sharing counts as enabled until a choice is stored, through the default of 1. A stored value
    // other than 1 reads as disabled.
    return engine::settings::GetInt(kUserSharingKey, 1) == 1;
}

void GameManager::SetUserSharingEnabled(bool enabled)
{
    // Collection follows the choice at once, not only from the next sign-in.
    if (PyreManager* pyre = PyreManager::Instance())
        pyre->TogglePyreAnalytics(enabled);
    engine::settings::SetInt(kUserSharingKey, enabled ? 1 : 0);
}

engine::Routine GameManager::PopulateLocalizationDataAsync()
{
    const engine::StringTable& table = engine::StringTable::Global();
    // Emptying the cache first lets the table be loaded again without keeping texts that it no
    // longer holds.
    Utility::localizedTextCache.clear();
    for (const engine::StringTable::Entry& entry : table.Entries()) {
        if (entry.key.isEmpty() || !entry.text) {
            engine::log::Warning("Null key or value found in localization table.");
            continue;
        }
        // The first entry of a repeated key wins: with "L_OK" listed as "OK" and then as "Okay",
        // the cache keeps "OK".
        if (!Utility::localizedTextCache.contains(entry.key))
            Utility::localizedTextCache.insert(entry.key, *entry.text);
    }
    co_return;
}

namespace {

// Returns the first platform whose namespace matches exactly, case included, or null. The pointer
// leads into the environment passed in, so it must not be kept longer than that environment.
const UserPlatform* FindPlatform(const QString& platformNamespace, const Environment* environment)
{
    if (!environment)
        return nullptr;
    for (const auto& entry : environment->UserPlatform) {
        if (entry.second.Namespace == platformNamespace)
            return &entry.second;
    }
    return nullptr;
}

} // namespace

QString GameManager::GetSpriteFromPlatformNamespace(const QString& platformNamespace,
                                                    const Environment* environment) const
{
    // The lookup takes two steps: the namespace gives a platform name, and that name gives the
    // icon. A platform without a name is treated like an unknown namespace.
    const UserPlatform* platform = FindPlatform(platformNamespace, environment);
    const QString platformName = platform ? platform->PlatformName : QString();
    if (platformName.isEmpty()) {
        engine::log::Warning("No platform found for namespace: " + platformNamespace);
        return {};
    }
    engine::log::Info("Looking for icon with platform name: " + platformName);
    for (const QVariant& entry : m_personaIcons) {
        const QVariantMap icon = entry.toMap();
        const QString platformType = icon.value("NamespaceName").toString();
        engine::log::Info("Namespace: {0}, Icon: {1}", platformType, icon.value("Icon").toString());
        // Despite its key, NamespaceName is compared with the platform's name, not with the
        // namespace. Case is ignored, so a platform named "Abc" finds the icon entry "ABC".
        if (platformType.compare(platformName, Qt::CaseInsensitive) == 0)
            return icon.value("Icon").toString();
    }
    engine::log::Warning("No icon found for namespace: " + platformNamespace);
    return {};
}

void GameManager::AddKey(const QString& key)
{
    if (key.isEmpty())
        return;
    // Making room before appending keeps the trail at 30 keys at most: the 31st key pushes out the
    // first. Repeated keys are kept, since the trail records a sequence.
    if (m_keyQueue.size() >= maxQueueSize)
        m_keyQueue.removeFirst();
    m_keyQueue.append(key);
    // A crash report tells what the player last did, also with analytics off.
    if (PyreManager* pyre = PyreManager::Instance())
        pyre->UpdateCustomExceptionKey();
}

void GameManager::OnEnable()
{
    engine::scenes::onSceneLoaded.Add(this, &GameManager::OnSceneLoaded);
}

void GameManager::OnDisable()
{
    engine::scenes::onSceneLoaded.Remove(this, &GameManager::OnSceneLoaded);
}

void GameManager::OnSceneLoaded(const engine::SceneInfo& scene)
{
    onSceneLoaded.Raise(scene);
    engine::log::Info("Scene " + scene.name + " loaded. Starting splash screen sequence.");
}

void GameManager::Start()
{
    StartCoroutine(StartUp());
}

engine::Routine GameManager::StartUp()
{
    JsonManager::Initialize();
    AssetManager::Initialize();
    co_await PopulateLocalizationDataAsync();
    // Set only after the cache is filled, so that code which checks IsLocalizationDataLoaded()
    // first will find the texts.
    m_isLocalizationDataLoaded = true;
    // The first request makes the menu root, which loads the menu scene. A splash asks for it itself once the server
    // is ready, after the remote configuration that the home screen reads; without one (developer screens) it is now.
    if (!engine::scenes::FindObjectOfType<SplashScreen>())
        ExitToRoot();
    // A tick reports one second, but UpdateTimer() can raise the same event with a larger number.
    // Handlers must therefore use the seconds they are given and not count calls: after a pause of
    // 90 seconds, one call may carry 90.
    engine::Every(this, 0, 1, [] {
        if (onTimerUpdate.HasHandlers())
            onTimerUpdate.Raise(1);
    });
}

void GameManager::OnApplicationQuit()
{
    JsonManager::SaveAllCacheToFile();
    AssetManager::SaveCachedFilesToDisk();
}

void GameManager::Queue(std::function<void()> job)
{
    engine::jobs::Enqueue(this, std::move(job));
}

} // namespace trelm
