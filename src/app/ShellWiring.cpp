/*
 * Fills the table of hooks through which shell and screen code reaches the app's managers without
 * depending on them. The hooks capture nothing and look up the manager they need when they are
 * called, so the table can be filled before any manager exists, as BootApp() does before it loads
 * the first scene. Commands go through three small helpers that drop the action when the manager
 * is absent. Hooks that return a value make that check themselves and give a fallback.
 */
#include "app/ShellWiring.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/images/AssetManager.h"
#include "app/popups/PopupManager.h"
#include "app/screens/SplashScreen.h"
#include "app/utility/ClearData.h"
#include "app/utility/Version.h"
#include "shell/utility/ConstantData.h"
#include "shell/utility/Utility.h"

#include "gateway/remote/Telemetry.h"
#include "shell/ShellHooks.h"
#include "ui/popup/NoInternetPopup.h"
#include "ui/toast/ToastManager.h"

#include "engine/input/Input.h"

namespace trelm {

namespace {

// Runs the action at once or not at all, and never stores it. That is why the lambdas passed in
// may capture the hook's arguments by reference.
template <typename Action>
void WithPopups(Action action)
{
    if (PopupManager* popups = PopupManager::Instance())
        action(*popups);
}

template <typename Action>
void WithGame(Action action)
{
    if (GameManager* game = GameManager::Instance())
        action(*game);
}

template <typename Action>
void WithUi(Action action)
{
    if (UIManager* ui = MenuUi())
        action(*ui);
}

} // namespace

void FillShellHooks()
{
    ShellHooks& hooks = Hooks();
    // Clears the whole table first, so that filling it again leaves no hook from before. Code that
    // sets hooks of its own must therefore run after this function.
    hooks = {};
    // Leaves the duration at ShowLoadingScreen()'s default of 0; the next hook is the one for a
    // given number of seconds. The key is passed on untranslated.
    hooks.showLoadingScreen = [](const QString& key) {
        WithGame([&](GameManager& game) { game.ShowLoadingScreen(key); });
    };
    hooks.showLoadingScreenFor = [](const QString& key, double seconds) {
        WithGame([&](GameManager& game) { game.ShowLoadingScreen(key, seconds); });
    };
    hooks.hideLoadingScreen = [] { WithGame([](GameManager& game) { game.HideLoadingScreen(); }); };
    hooks.sinkLoadingScreenBeneathPopups = [] {
        WithGame([](GameManager& game) { game.SinkLoadingScreenBeneathPopups(); });
    };
    // Unlike the other UI hooks, this one is not dropped when there is no menu UI: it then
    // switches the engine's input as a whole, so that a request made before the menu exists still
    // takes effect.
    hooks.toggleInput = [](bool enabled) {
        if (UIManager* ui = MenuUi())
            ui->ToggleRaycaster(enabled);
        else
            engine::input::SetEnabled(enabled);
    };
    hooks.toggleTopBar = [](bool shown) { WithUi([&](UIManager& ui) { ui.ToggleTopBarDisplay(shown); }); };
    hooks.openGenericPopup = [](const GenericPopupRequest& request) {
        WithPopups([&](PopupManager& popups) {
            popups.OpenPopUp(std::make_shared<GenericPopupData>(request.title, request.message,
                                                                ButtonInfo{request.buttonText, request.buttonAction}));
        });
    };
    hooks.openNoInternetPopup = [](std::function<void()> retry) {
        // The retry is moved into just one place: the popup already shown, or the data of a new
        // one. The cast gives null both when no popup is active and when another kind is, and
        // either case opens a new popup. With no popup manager the retry is dropped without being
        // called.
        WithPopups([&](PopupManager& popups) {
            // One popup speaks for a lost connection; whatever failed while it is up waits on its Retry too.
            if (auto* shown = qobject_cast<NoInternetPopup*>(popups.currentActivePopup()))
                shown->JoinRetry(std::move(retry));
            else
                popups.OpenPopUp(std::make_shared<NoInternetPopupData>(std::move(retry)));
        });
    };
    // Callers must expect null, and should ask again rather than keep the pointer, since the bar
    // is reached through a menu UI that may come and go.
    hooks.topBar = []() -> TopBarDisplay* {
        UIManager* ui = MenuUi();
        return ui ? ui->topBarDisplay() : nullptr;
    };
    hooks.switchMenuScreens = [](MenuActions screen, bool shown, const StateAdditionalData& data) {
        WithUi([&](UIManager& ui) { ui.SwitchMenuScreens(screen, shown, data); });
    };
    hooks.cardTeamScreens = []() -> QQuickItem* {
        UIManager* ui = MenuUi();
        return ui ? ui->cardTeamScreens() : nullptr;
    };
    hooks.switchBottomScreen = [](BottomActions panel, bool shown, const StateAdditionalData& data, bool isEnterState) {
        WithUi([&](UIManager& ui) { ui.SwitchBottomScreen(panel, shown, data, isEnterState); });
    };
    hooks.setBottomNavigationBarVisibility = [](bool shown) {
        WithUi([&](UIManager& ui) { ui.SetBottomNavigationBarVisibility(shown); });
    };
    hooks.navigateCardTeamTabs = [](int tab) { WithUi([&](UIManager& ui) { ui.NavigateCardTeamTabs(tab); }); };
    hooks.toggleCurrentScreen = [](bool shown) { WithUi([&](UIManager& ui) { ui.ToggleCurrentKorbitScreen(shown); }); };
    hooks.showFilterUI = [](EStateKey listState) { WithUi([&](UIManager& ui) { ui.ShowFilterUI(listState); }); };
    hooks.hideFilterUI = [](EStateKey filterState) { WithUi([&](UIManager& ui) { ui.HideFilterUI(filterState); }); };
    hooks.setPlayerDetailVisibility = [](bool shown, EStateKey key) {
        WithUi([&](UIManager& ui) { ui.SetPlayerDetailVisibility(shown, key); });
    };
    hooks.openPopupRequest = [](const std::shared_ptr<PopUpData>& request) {
        WithPopups([&](PopupManager& popups) { popups.OpenPopUp(request); });
    };
    hooks.closeTopPopup = [] {
        WithPopups([](PopupManager& popups) {
            // Checked first, so that a request with nothing open does not reach ClosePopUp().
            if (popups.IsPopupShowing())
                popups.ClosePopUp(true);
        });
    };
    hooks.closePopupAndStopQueue = [] { WithPopups([](PopupManager& popups) { popups.ClosePopupAndStopQueue(); }); };
    hooks.isPopupShowing = [] {
        const PopupManager* popups = PopupManager::Instance();
        return popups && popups->IsPopupShowing();
    };
    hooks.showToast = [](const QString& message, ToastType type) {
        // The text is looked up here, so callers pass a localization key, not a finished message.
        if (ToastManager* toasts = ToastManager::Instance())
            toasts->ShowToast(Utility::GetLocalizedText(message), type);
    };
    hooks.exitToRoot = [](ExitToRootReason reason) {
        // The reason is converted by its number, so ExitToRootReason must keep the order of
        // EExitToRootOption: None is 0, SessionFailure 1, NoInternet 2 and NetworkError 3.
        // Inserting a value in one enum alone would silently turn one reason into another. This
        // way carries no error, so NetworkError closes the popups without a message;
        // exitToRootWithError is the hook that shows one.
        WithGame([&](GameManager& game) { game.ExitToRoot(GameManager::EExitToRootOption(int(reason))); });
    };
    hooks.showServerError = [](const NetworkError& error, std::function<void()> onClose) {
        // With no popup manager the error is not shown and onClose is never called, so nothing
        // essential should depend on it alone.
        WithPopups([&](PopupManager& popups) { popups.DisplayServerErrorPopup(error, std::move(onClose)); });
    };
    hooks.exitToRootWithError = [](const NetworkError& error) {
        // ExitToRoot() copies the error into its job, so the caller's object need not outlive this
        // call.
        WithGame([&](GameManager& game) { game.ExitToRoot(GameManager::EExitToRootOption::NetworkError, error); });
    };
    hooks.currentStateKey = [] {
        const GameManager* game = GameManager::Instance();
        // None covers the time before the game manager exists, so callers need no check of their
        // own.
        return game ? game->CurrentStateKey() : EStateKey::None;
    };
    hooks.previousStateKey = [] {
        const GameManager* game = GameManager::Instance();
        return game ? game->LastStateKey() : EStateKey::None;
    };
    hooks.secondsOnPreviousPage = [] {
        const GameManager* game = GameManager::Instance();
        return game ? game->screenTime() : 0.0;
    };
    hooks.updateTimer = [](int seconds) { WithGame([&](GameManager& game) { game.UpdateTimer(seconds); }); };
    // The event is a static member, so its address is valid even with no game manager and callers
    // can subscribe early. Raising it through updateTimer, by contrast, needs a live manager.
    hooks.timerUpdates = [] { return &GameManager::onTimerUpdate; };
    hooks.userActionFlow = [](const QString& separator) {
        const GameManager* game = GameManager::Instance();
        return game ? game->GetAllKeysAsText(separator) : QString();
    };
    // Reads the stored setting through a static function, so the answer does not depend on a game
    // manager being there.
    hooks.userSharingEnabled = [] { return GameManager::userSharingEnabled(); };
    hooks.saveImageCache = [] { AssetManager::SaveCachedFilesToDisk(); };
    hooks.clearImageCache = [] { AssetManager::ClearCache(); };
    hooks.clearAllData = [] { Utility::ClearAllData(); };
    hooks.appShortVersion = [] { return Version::GetShortVersion(); };
    // This and the three hooks after it only queue the change. A call to currentStateKey directly
    // afterwards may still return the old state.
    hooks.switchState = [](EStateKey key, const StateAdditionalData& data) {
        WithGame([&](GameManager& game) { game.SwitchState(key, data); });
    };
    hooks.popState = [] { WithGame([](GameManager& game) { game.PopState(); }); };
    hooks.refreshCurrentState = [] { WithGame([](GameManager& game) { game.RefreshCurrentState(); }); };
    hooks.updateActiveBackState = [](EStateKey key) {
        WithGame([&](GameManager& game) { game.UpdateActiveBackState(key); });
    };
    hooks.isFirstTimeFranchiseUser = [] { return ConstantData::isFirstTimeFranchiseUser(); };
    hooks.setFirstTimeFranchiseUser = [](bool isFirstTime) { ConstantData::SetIsFirstTimeFranchiseUser(isFirstTime); };
    hooks.openPopup = [](EPopupType type) {
        // Builds a request that holds nothing but the type. Popups that need more data go through
        // openPopupRequest, which takes a request already made by the caller.
        WithPopups([&](PopupManager& popups) { popups.OpenPopUp(std::make_shared<PopUpData>(type)); });
    };
    hooks.pageOpened = [] { Telemetry::SendPageOpenedEvent(); };
    // The event is static, so no splash screen has to be found before it is raised.
    hooks.remoteServicesReady = [] { SplashScreen::updateSplashScreen.Raise(UpdateType::CheckCheats); };
}

} // namespace trelm
