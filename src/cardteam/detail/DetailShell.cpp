/*
 * Passes requests for popups, toasts, the busy overlay and state changes on to the app's managers.
 * Apart from the overlay, each manager is looked up at the time of the call, and without one the
 * request is dropped or the answer is EStateKey::None. Callers therefore need no checks of their
 * own, but get no sign that nothing happened.
 */
#include "cardteam/detail/DetailShell.h"

#include "cardteam/list/BusyOverlay.h"

#include "app/GameManager.h"
#include "app/navigation/BaseState.h"
#include "app/popups/PopupManager.h"
#include "ui/toast/ToastManager.h"

namespace trelm::DetailShell {

void Busy(bool busy)
{
    ShowBusyOverlay(busy);
}

void ShowServerError(const NetworkError& error, std::function<void()> onClose)
{
    // Without a popup manager onClose is dropped uncalled.
    if (auto* popups = PopupManager::Instance())
        popups->DisplayServerErrorPopup(error, std::move(onClose));
}

void ShowRefusal(const QString& message, NetworkConfig::NetworkAPIs api)
{
    // Wraps the message as a NetworkError with no detail and code 0, so a refusal takes the same
    // popup path as a server error.
    ShowServerError({message, {}, 0, api});
}

void ShowToast(const QString& key, ToastType type)
{
    if (auto* toasts = ToastManager::Instance())
        toasts->ShowToast(key, type);
}

void Open(const std::shared_ptr<PopUpData>& popup)
{
    if (auto* popups = PopupManager::Instance())
        popups->OpenPopUp(popup, false);
}

void CloseAllPopups()
{
    if (auto* popups = PopupManager::Instance())
        popups->ClosePopupAndStopQueue();
}

void CloseTopPopup()
{
    if (auto* popups = PopupManager::Instance())
        popups->ClosePopUp(true);
}

void PopState()
{
    if (auto* game = GameManager::Instance())
        game->PopState();
}

void SwitchState(EStateKey key, const StateAdditionalData& data)
{
    if (auto* game = GameManager::Instance())
        game->SwitchState(key, data);
}

EStateKey CurrentStateKey()
{
    auto* game = GameManager::Instance();
    // The game's own key for the current state; CurrentEntryKey reads the one in the state's
    // additional data.
    return game ? game->CurrentStateKey() : EStateKey::None;
}

EStateKey CurrentEntryKey()
{
    auto* game = GameManager::Instance();
    const BaseState* state = game ? game->CurrentState() : nullptr;
    // None stands for no game, no current state, or a state whose data holds None itself.
    return state ? state->additionalData.Key : EStateKey::None;
}

} // namespace trelm::DetailShell
