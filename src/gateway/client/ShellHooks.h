#pragma once

#include "app/navigation/EStateKey.h"
#include "engine/json/Enum.h"
#include "gateway/client/ToastType.h"

#include <QString>

#include <functional>

namespace trelm {

/// Why the navigation goes back to its root.
NAMED_ENUM(ExitToRootReason, None, SessionFailure, NoInternet, NetworkError);

/// A generic popup with one button, which closes the popup before it runs its action.
struct GenericPopupRequest {
    QString title;
    QString message;
    QString buttonText;
    std::function<void()> buttonAction;
};

/// What the gateway asks of the app's shell. The app fills it in at start; a hook left empty does nothing, and a query
/// left empty answers as a shell with nothing on screen would.
struct ShellHooks {
    std::function<void(const QString& messageKey)> showLoadingScreen;
    std::function<void()> hideLoadingScreen;
    /// Opened at once, never queued.
    std::function<void(const GenericPopupRequest&)> openGenericPopup;
    /// The retry action may be empty.
    std::function<void(std::function<void()> retry)> openNoInternetPopup;
    /// Closes the top popup and opens the next queued one.
    std::function<void()> closePopup;
    std::function<bool()> isPopupShowing;
    std::function<bool()> isNoInternetPopupOnTop;
    /// `message` is a localisation key.
    std::function<void(const QString& message, ToastType type)> showToast;
    std::function<void(ExitToRootReason reason)> exitToRoot;
    std::function<EStateKey()> currentStateKey;
    /// The parent of the active state, `None` when there is none.
    std::function<EStateKey()> previousStateKey;
    /// Seconds since the parent state was last entered or resumed.
    std::function<double()> secondsOnPreviousPage;
    /// Runs the shell's countdowns on by that many whole seconds.
    std::function<void(int seconds)> updateTimer;
    /// The recorded user actions, oldest first, joined by the separator.
    std::function<QString(const QString& separator)> userActionFlow;
    std::function<bool()> userSharingEnabled;
    /// Writes the image cache to its folder.
    std::function<void()> saveImageCache;
    /// Wipes every stored setting, the persistent data and the caches.
    std::function<void()> clearAllData;
    /// Major, minor and build joined by dots.
    std::function<QString()> appShortVersion;
    /// The remote services have started: the splash may go on.
    std::function<void()> remoteServicesReady;
};

/// The hooks in force. Main thread only.
ShellHooks& Shell();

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
