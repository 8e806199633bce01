#pragma once

#include "app/navigation/EStateKey.h"
#include "gateway/protocol/NetworkError.h"
#include "ui/popup/PopUpData.h"
#include "ui/toast/ToastType.h"

#include <QQuickItem>

#include <functional>
#include <memory>

/// What the card-team screens ask of the app's shell: navigation, input, popups and toasts. Each does nothing
/// while the shell's part is not loaded.
namespace trelm::cardteam {

/// The navigation in force; by default the game manager's. Main thread only.
struct Navigation {
    std::function<void(EStateKey key, const StateAdditionalData& data)> switchState;
    std::function<void()> popState;
    std::function<EStateKey()> currentStateKey;
    std::function<void(EStateKey key)> updateActiveBackState;
    /// Runs the active state's resume hook, which makes it fetch and redraw.
    std::function<void()> resumeCurrentState;
};

/// Replaces the navigation; empty hooks give the game manager's back.
void SetNavigation(Navigation navigation);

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
