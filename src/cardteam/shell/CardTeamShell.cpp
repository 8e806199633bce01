#include "cardteam/shell/CardTeamShell.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/popups/PopupManager.h"
#include "ui/toast/ToastManager.h"

#include "engine/input/Input.h"

namespace trelm::cardteam {
namespace {

Navigation& Current()
{
    static Navigation navigation;
    return navigation;
}

} // namespace

void SetNavigation(Navigation navigation)
{
    Current() = std::move(navigation);
}

void SwitchState(EStateKey key, const StateAdditionalData& data)
{
    if (Current().switchState)
        return Current().switchState(key, data);
    if (auto* game = GameManager::Instance())
        game->SwitchState(key, data);
}

void PopState()
{
    if (Current().popState)
        return Current().popState();
    if (auto* game = GameManager::Instance())
        game->PopState();
}

EStateKey CurrentStateKey()
{
    if (Current().currentStateKey)
        return Current().currentStateKey();
    auto* game = GameManager::Instance();
    return game ? game->CurrentStateKey() : EStateKey::None;
}

void UpdateActiveBackState(EStateKey key)
{
    if (Current().updateActiveBackState)
        return Current().updateActiveBackState(key);
    if (auto* game = GameManager::Instance())
        game->UpdateActiveBackState(key);
}

void ResumeCurrentState()
{
    if (Current().resumeCurrentState)
        return Current().resumeCurrentState();
    if (auto* game = GameManager::Instance())
        game->RefreshCurrentState();
}

void ToggleInput(bool enabled)
{
    auto* game = GameManager::Instance();
    if (UIManager* ui = game ? game->GetUIManager() : nullptr)
        return ui->ToggleRaycaster(enabled);
    engine::input::SetEnabled(enabled);
}

void ToggleTopBar(bool shown)
{
    auto* game = GameManager::Instance();
    if (UIManager* ui = game ? game->GetUIManager() : nullptr)
        ui->ToggleTopBarDisplay(shown);
}

void ToggleCurrentScreen(bool shown)
{
    auto* game = GameManager::Instance();
    if (UIManager* ui = game ? game->GetUIManager() : nullptr)
        ui->ToggleCurrentKorbitScreen(shown);
}

void ShowServerError(const NetworkError& error, std::function<void()> onClose)
{
    if (auto* popups = PopupManager::Instance())
        popups->DisplayServerErrorPopup(error, std::move(onClose));
}

void ShowRefusal(const QString& message, NetworkConfig::NetworkAPIs api)
{
    ShowServerError({message, {}, 0, api});
}

void OpenPopup(const std::shared_ptr<PopUpData>& popup)
{
    if (auto* popups = PopupManager::Instance())
        popups->OpenPopUp(popup, false);
}

void ShowPopup(const QString& title, const QString& message, const QString& firstButton,
               std::function<void()> firstAction, const QString& secondButton, std::function<void()> secondAction,
               std::function<void()> onClose)
{
    if (!PopupManager::Instance())
        return;
    auto data = std::make_shared<GenericPopupData>(title, message, ButtonInfo{firstButton, std::move(firstAction)},
                                                   ButtonInfo{secondButton, std::move(secondAction)});
    data->onCloseAction = std::move(onClose);
    OpenPopup(data);
}

void ClosePopupAndStopQueue()
{
    if (auto* popups = PopupManager::Instance())
        popups->ClosePopupAndStopQueue();
}

void CloseTopPopup()
{
    if (auto* popups = PopupManager::Instance(); popups && popups->IsPopupShowing())
        popups->ClosePopUp(true);
}

void ShowToast(const QString& key, ToastType type)
{
    if (auto* toasts = ToastManager::Instance())
        toasts->ShowToast(key, type);
}

} // namespace trelm::cardteam
