#include "app/AppShell.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/popups/PopupManager.h"
#include "app/utility/ConstantData.h"

#include "engine/app/Application.h"

namespace trelm {

namespace {

GameManager* Game()
{
    return GameManager::Instance();
}

PopupManager* Popups()
{
    return PopupManager::Instance();
}

} // namespace

void AppShell::AddKey(const QString& key)
{
    if (GameManager* game = Game())
        game->AddKey(key);
}

bool AppShell::IsInputBlocked() const
{
    GameManager* game = Game();
    UIManager* ui = game ? game->GetUIManager() : nullptr;
    return ui && ui->IsInputBlocked();
}

bool AppShell::IsLoadingShowing() const
{
    const GameManager* game = Game();
    return game && game->loader() && game->loader()->isLoading;
}

bool AppShell::IsAtRootState() const
{
    const GameManager* game = Game();
    return !game || !game->LastState();
}

void AppShell::PopState()
{
    if (GameManager* game = Game())
        game->PopState();
}

void AppShell::OpenProfileScreen()
{
    if (GameManager* game = Game())
        game->SwitchState(EStateKey::ProfileScreen, {EStateKey::Menu});
}

void AppShell::ShowFranchiseHelp()
{
    OpenPopUp(std::make_shared<PopUpData>(EPopupType::FranchiseHelpPopup), false);
}

void AppShell::QuitApplication()
{
    engine::Application::Get().Quit();
}

bool AppShell::IsPopupShowing() const
{
    const PopupManager* popups = Popups();
    return popups && popups->IsPopupShowing();
}

bool AppShell::IsForcedBlockPopupShowing() const
{
    const PopupManager* popups = Popups();
    return popups && popups->IsForcedBlockPopupShowing();
}

bool AppShell::IsFirstFranchiseHelpShowing() const
{
    const PopupManager* popups = Popups();
    return popups && popups->IsSelectedPopupOpened(EPopupType::FranchiseHelpPopup) &&
           ConstantData::isFirstTimeFranchiseUser();
}

void AppShell::OpenPopUp(std::shared_ptr<PopUpData> request, bool addToQueue)
{
    if (PopupManager* popups = Popups())
        popups->OpenPopUp(std::move(request), addToQueue);
}

std::shared_ptr<const Wallet> AppShell::CurrentWallet() const
{
    const GameManager* game = Game();
    return game ? game->wallet : nullptr;
}

} // namespace trelm
