/*
 * Forwards the card-team screens' requests to the hooks that the shell fills in. CallShell takes a
 * hook with its arguments, and the functions that return something also give it the value to use
 * while the hook is unset, such as EStateKey::None or a null pointer. Callers must therefore check
 * the pointers that they get.
 */
#include "cardteam/shell/CardTeamShell.h"

#include "cardteam/hub/CardTeamScreens.h"
#include "shell/ShellHooks.h"
#include "ui/toast/ToastManager.h"

#include "engine/input/Input.h"

namespace trelm::cardteam {

void SwitchState(EStateKey key, const StateAdditionalData& data)
{
    CallShell(Hooks().switchState, key, data);
}

void PopState()
{
    CallShell(Hooks().popState);
}

EStateKey CurrentStateKey()
{
    return CallShell(Hooks().currentStateKey, EStateKey::None);
}

void UpdateActiveBackState(EStateKey key)
{
    CallShell(Hooks().updateActiveBackState, key);
}

void ResumeCurrentState()
{
    CallShell(Hooks().refreshCurrentState);
}

void ToggleInput(bool enabled)
{
    // Without a shell hook the engine's own input switch is used, so taps can still be held back
    // and let through again.
    if (Hooks().toggleInput)
        return Hooks().toggleInput(enabled);
    engine::input::SetEnabled(enabled);
}

void ToggleTopBar(bool shown)
{
    CallShell(Hooks().toggleTopBar, shown);
}

void ToggleCurrentScreen(bool shown)
{
    CallShell(Hooks().toggleCurrentScreen, shown);
}

void ShowServerError(const NetworkError& error, std::function<void()> onClose)
{
    CallShell(Hooks().showServerError, error, std::move(onClose));
}

void ShowRefusal(const QString& message, NetworkConfig::NetworkAPIs api)
{
    ShowServerError({message, {}, 0, api});
}

void OpenPopup(const std::shared_ptr<PopUpData>& popup)
{
    CallShell(Hooks().openPopupRequest, popup);
}

void ShowPopup(const QString& title, const QString& message, const QString& firstButton,
               std::function<void()> firstAction, const QString& secondButton, std::function<void()> secondAction,
               std::function<void()> onClose)
{
    if (!Hooks().openPopupRequest)
        return;
    // Both buttons are always built; a caller that wants one leaves the other's text empty, as in
    // a popup with only a second button.
    auto data = std::make_shared<GenericPopupData>(title, message, ButtonInfo{firstButton, std::move(firstAction)},
                                                   ButtonInfo{secondButton, std::move(secondAction)});
    data->onCloseAction = std::move(onClose);
    OpenPopup(data);
}

void ClosePopupAndStopQueue()
{
    CallShell(Hooks().closePopupAndStopQueue);
}

void CloseTopPopup()
{
    CallShell(Hooks().closeTopPopup);
}

void ShowToast(const QString& key, ToastType type)
{
    if (auto* toasts = ToastManager::Instance())
        toasts->ShowToast(key, type);
}

void ExitToRootWithError(const NetworkError& error)
{
    CallShell(Hooks().exitToRootWithError, error);
}

engine::Event<int>* TimerUpdates()
{
    return CallShell(Hooks().timerUpdates, static_cast<engine::Event<int>*>(nullptr));
}

CardTeamScreens* Screens()
{
    // The hook gives a plain QQuickItem, so the cast also yields null for an item of another type.
    return qobject_cast<CardTeamScreens*>(CallShell(Hooks().cardTeamScreens, static_cast<QQuickItem*>(nullptr)));
}

TopBarDisplay* TopBar()
{
    return CallShell(Hooks().topBar, static_cast<TopBarDisplay*>(nullptr));
}

} // namespace trelm::cardteam
