#pragma once

#include "shell/EStateKey.h"
#include "shell/ScreenPanels.h"

#include "engine/core/Event.h"
#include "engine/json/Enum.h"
#include "ui/popup/PopUpData.h"
#include "ui/toast/ToastType.h"

#include <QString>

#include <functional>
#include <memory>

class QQuickItem;

namespace trelm {

class TopBarDisplay;
struct NetworkError;

/// Why the navigation goes back to its root.
NAMED_ENUM(ExitToRootReason, None, SessionFailure, NoInternet, NetworkError);

/// A generic popup with one button, which closes the popup before it runs its action.
struct GenericPopupRequest {
    QString title;
    QString message;
    QString buttonText;
    std::function<void()> buttonAction;
};

/// What the gateway and the features ask of the app's shell: the one road from them to it. The app fills it in at
/// start; a hook left empty does nothing, and a query left empty answers as a shell with nothing on screen would.
struct ShellHooks {
    std::function<void(const QString& messageKey)> showLoadingScreen;
    /// The busy overlay, which hides by itself after that many seconds.
    std::function<void(const QString& messageKey, double seconds)> showLoadingScreenFor;
    std::function<void()> hideLoadingScreen;
    /// Keeps the shown overlay up beneath the popups until it is hidden.
    std::function<void()> sinkLoadingScreenBeneathPopups;
    /// Lets taps through, or holds them all back.
    std::function<void(bool enabled)> toggleInput;
    std::function<void(bool shown)> toggleTopBar;
    /// The top bar; null until the menu scene has loaded.
    std::function<TopBarDisplay*()> topBar;
    /// Turns one of the menu's screens on or off.
    std::function<void(MenuActions screen, bool shown, const StateAdditionalData& data)> switchMenuScreens;
    /// The card-team mode's screens; null until the menu scene has loaded.
    std::function<QQuickItem*()> cardTeamScreens;
    /// Turns a card-team panel on or off for a state.
    std::function<void(BottomActions panel, bool shown, const StateAdditionalData& data, bool isEnterState)>
        switchBottomScreen;
    /// The card-team mode's tab bar at the bottom.
    std::function<void(bool shown)> setBottomNavigationBarVisibility;
    /// Highlights a card-team tab without running its action.
    std::function<void(int tab)> navigateCardTeamTabs;
    /// Shows or hides the screen of the card-team mode's current tab.
    std::function<void(bool shown)> toggleCurrentScreen;
    /// Opens the filter sheet of that list state over the hidden tab screen.
    std::function<void(EStateKey listState)> showFilterUI;
    /// Closes the sheet of that filter state and shows the tab screen again.
    std::function<void(EStateKey filterState)> hideFilterUI;
    /// While a card's detail shows, the tab bar and the tab's screen are hidden; `key` is the detail's return key.
    std::function<void(bool shown, EStateKey key)> setPlayerDetailVisibility;
    /// Opened at once, never queued.
    std::function<void(const GenericPopupRequest&)> openGenericPopup;
    /// Any popup's request, opened at once, never queued.
    std::function<void(const std::shared_ptr<PopUpData>& request)> openPopupRequest;
    /// Closes the top popup, when one is open, and opens the next request held back.
    std::function<void()> closeTopPopup;
    /// The retry action may be empty. With the no-internet popup on top already, the retry joins that one's.
    std::function<void(std::function<void()> retry)> openNoInternetPopup;
    std::function<bool()> isPopupShowing;
    /// Closes every open popup and drops the queued ones.
    std::function<void()> closePopupAndStopQueue;
    /// `message` is a localisation key.
    std::function<void(const QString& message, ToastType type)> showToast;
    std::function<void(ExitToRootReason reason)> exitToRoot;
    /// The server-error popup with the error's message, which runs `onClose` as it closes. Held back while the
    /// connection is lost: the no-internet popup speaks then.
    std::function<void(const NetworkError& error, std::function<void()> onClose)> showServerError;
    /// Back to the root for a failed request: the popups close, then the server-error popup shows the error.
    std::function<void(const NetworkError& error)> exitToRootWithError;
    std::function<EStateKey()> currentStateKey;
    /// Enters the state over the current one, or resumes it when it is the active one.
    std::function<void(EStateKey key, const StateAdditionalData& data)> switchState;
    /// Steps back to the active state's return key.
    std::function<void()> popState;
    /// Runs the active state's resume again, as after its data was refreshed.
    std::function<void()> refreshCurrentState;
    /// Sets where Back leads from the active state.
    std::function<void(EStateKey key)> updateActiveBackState;
    /// The player has not yet paged through the franchise introduction.
    std::function<bool()> isFirstTimeFranchiseUser;
    /// Stores whether the franchise introduction is still to be paged through.
    std::function<void(bool isFirstTime)> setFirstTimeFranchiseUser;
    /// A popup that takes no data, opened at once.
    std::function<void(EPopupType type)> openPopup;
    /// The parent of the active state, `None` when there is none.
    std::function<EStateKey()> previousStateKey;
    /// Seconds since the parent state was last entered or resumed.
    std::function<double()> secondsOnPreviousPage;
    /// Runs the shell's countdowns on by that many whole seconds.
    std::function<void(int seconds)> updateTimer;
    /// The shell's one-second tick, raised with the whole seconds that passed; null while there is no shell.
    std::function<engine::Event<int>*()> timerUpdates;
    /// The recorded user actions, oldest first, joined by the separator.
    std::function<QString(const QString& separator)> userActionFlow;
    std::function<bool()> userSharingEnabled;
    /// Writes the image cache to its folder.
    std::function<void()> saveImageCache;
    /// Forgets every cached picture, in memory and in its folder.
    std::function<void()> clearImageCache;
    /// Wipes the stored settings, the persistent data and the caches; the data-sharing choice stays.
    std::function<void()> clearAllData;
    /// Major, minor and build joined by dots.
    std::function<QString()> appShortVersion;
    /// A screen state was entered: the analytics hear of the page.
    std::function<void()> pageOpened;
    /// The remote services have started: the splash may go on.
    std::function<void()> remoteServicesReady;
};

/// The hooks in force. Main thread only.
ShellHooks& Hooks();

/// Calls a hook when it is set; otherwise gives the fallback.
template <typename Result, typename... Params, typename... Args>
Result CallShell(const std::function<Result(Params...)>& hook, Result fallback, Args&&... arguments)
{
    return hook ? hook(std::forward<Args>(arguments)...) : fallback;
}

template <typename... Params, typename... Args>
void CallShell(const std::function<void(Params...)>& hook, Args&&... arguments)
{
    if (hook)
        hook(std::forward<Args>(arguments)...);
}

} // namespace trelm
