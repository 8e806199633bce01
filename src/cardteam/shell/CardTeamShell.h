#pragma once

#include "gateway/protocol/NetworkError.h"
#include "shell/EStateKey.h"
#include "ui/popup/PopUpData.h"
#include "ui/toast/ToastType.h"

#include "engine/core/Event.h"

#include <QQuickItem>

#include <functional>
#include <memory>

/// What the card-team screens ask of the app's shell (navigation, input, popups and toasts), each through the shell's
/// hooks. Each does nothing while the shell's part is not loaded.
namespace trelm {
class CardTeamScreens;
class TopBarDisplay;
} // namespace trelm

namespace trelm::cardteam {

void SwitchState(EStateKey key, const StateAdditionalData& data);
void PopState();
EStateKey CurrentStateKey();
void UpdateActiveBackState(EStateKey key);
void ResumeCurrentState();

/// Lets taps through, or holds them all back.
void ToggleInput(bool enabled);
void ToggleTopBar(bool shown);
/// Shows or hides the screen of the mode's current tab.
void ToggleCurrentScreen(bool shown);
void ShowServerError(const NetworkError& error, std::function<void()> onClose = {});
/// A refusal inside a reply: its message, shown as it stands.
void ShowRefusal(const QString& message, NetworkConfig::NetworkAPIs api);
/// Opened at once, never queued.
void OpenPopup(const std::shared_ptr<PopUpData>& popup);
/// A generic popup opened at once: one of the two buttons may be left without text.
void ShowPopup(const QString& title, const QString& message, const QString& firstButton,
               std::function<void()> firstAction, const QString& secondButton = {},
               std::function<void()> secondAction = {}, std::function<void()> onClose = {});
void ClosePopupAndStopQueue();
void CloseTopPopup();
void ShowToast(const QString& key, ToastType type = ToastType::Success);
/// Back to the root after a failed request, with the error's popup.
void ExitToRootWithError(const NetworkError& error);
/// The shell's one-second tick; null while there is no shell.
engine::Event<int>* TimerUpdates();
/// The mode's screens and the top bar; null until the menu scene has loaded.
CardTeamScreens* Screens();
TopBarDisplay* TopBar();

/// The nearest ancestor of that type, or null.
template <typename T>
T* FindAncestor(const QQuickItem* item)
{
    for (QQuickItem* parent = item ? item->parentItem() : nullptr; parent; parent = parent->parentItem()) {
        if (auto* found = qobject_cast<T*>(parent))
            return found;
    }
    return nullptr;
}

} // namespace trelm::cardteam
