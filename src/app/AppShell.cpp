/*
 * Forwards the widget kit's requests to the game, UI and popup managers, the session and the
 * sign-in storage. The managers are singletons looked up again on each call, never remembered, so
 * the shell can be asked before they exist or after they are gone. A command then does nothing and
 * a query gives a fallback value. Screen changes go through the game manager, which queues them,
 * so a query made right after one may still describe the old screen.
 */
#include "app/AppShell.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/popups/PopupManager.h"
#include "shell/utility/ConstantData.h"

#include "engine/app/Application.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/remote/Telemetry.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/Hub.h"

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
    // The pointer is not const as in the queries below, because GetUIManager() may search the
    // scene and remember what it finds.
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
    // The fallback is true here, unlike the other yes-or-no queries: with no game manager there is
    // no earlier state to go back to.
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

std::optional<WalletBalances> AppShell::CurrentBalances() const
{
    // No wallet gives no balances at all, while a wallet that lacks one currency gives a record
    // with just that entry empty. With 500 coins and no TRAINING entry, the first value is 500 and
    // the third is nullopt.
    const CardTeamData* data = CardTeamData::Current();
    const auto wallet = data ? data->wallet : nullptr;
    if (!wallet)
        return std::nullopt;
    const auto balance = [&](CurrencyType type) -> std::optional<int> {
        const int* found = wallet->balances.Find(type);
        return found ? std::optional<int>(*found) : std::nullopt;
    };
    return WalletBalances{balance(CurrencyType::COIN), balance(CurrencyType::POINT), balance(CurrencyType::TRAINING)};
}

QString AppShell::SelectedPersonaId() const
{
    // A colour mode belongs to the persona's account-side id, which stays the same across installs.
    const NetworkManager* network = NetworkManager::Instance();
    // Themes are keyed by pidId, while the auction cards' lookup uses the same persona's
    // personaId; the two must not be swapped. No session or no selected persona gives an empty id.
    const auto persona = network ? network->GetSelectedPersona() : std::nullopt;
    return persona ? persona->pidId : QString();
}

int AppShell::SavedTheme(const QString& personaId) const
{
    return AuthenticationStorage::GetTheme(personaId);
}

void AppShell::SaveTheme(const QString& personaId, int mode)
{
    AuthenticationStorage::SaveTheme(personaId, mode);
}

void AppShell::SendThemeChangeEvent(const QString& value)
{
    Telemetry::SendThemeChangeEvent(value);
}

} // namespace trelm
