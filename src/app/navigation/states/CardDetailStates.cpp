/*
 * Drives the player detail and card comparison screens, passing them entry data, titles and
 * gestures. The player detail starts a load on entry and shows its panel once the joined result is
 * in; leaving cancels the load. The comparison hands its payload straight to its screen, or asks
 * to be popped without one. The UI manager and its screens are looked up afresh in each handler,
 * as they may be absent.
 */
#include "app/navigation/states/CardDetailStates.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/popups/PopupManager.h"

#include "cardteam/compare/CompareStateData.h"
#include "cardteam/detail/PlayerDetailEntry.h"
#include "cardteam/hub/CardTeamScreens.h"

namespace trelm {
namespace {

CardTeamScreens* Screens()
{
    UIManager* ui = MenuUi();
    return ui ? ui->CardTeam() : nullptr;
}

void ShowTitle(const QString& title)
{
    if (UIManager* ui = MenuUi())
        ui->topBarDisplay()->UpdateTitle(title, true, false);
}

void ShowPanel(bool state, const StateAdditionalData& data, bool isEnterState)
{
    if (UIManager* ui = MenuUi())
        ui->SwitchBottomScreen(BottomActions::PlayerDetailsPanel, state, data, isEnterState);
}

} // namespace

void PlayerDetailState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    const auto entry = data.As<PlayerDetailEntry>();
    CardTeamScreens* screens = Screens();
    // m_auctionDetail is set only past this test, so OnResume has to check it again before it
    // reads the card's name.
    if (!entry || !entry->auctionDetail || !entry->auctionDetail->Card || !screens) {
        engine::log::Error("Invalid additional data provided to PlayerDetailState.");
        return;
    }
    m_auctionDetail = entry->auctionDetail;
    GameManager* game = GameManager::Instance();
    if (game)
        game->ShowLoadingScreen("L_LOADING");
    if (UIManager* ui = MenuUi())
        ui->SetPlayerDetailVisibility(true, data.Key);
    ShowTitle(m_auctionDetail->Card->CondensedName);
    PlayerDetailScreen* screen = screens->playerDetailsScreen();
    // The callbacks hold this state and a bare screen pointer, so the load must not outlive
    // either; OnExit cancels it for that reason.
    m_load.Start(
        data.Key, entry->index, m_auctionDetail,
        [screen](const PlayerStatsList* stats) { screen->InitStatsScreen(stats); },
        [this, screen](const PlayerDetailLoad::Joined& joined) {
            if (GameManager* manager = GameManager::Instance())
                manager->HideLoadingScreen();
            // The load can finish after OnEnter has returned, so this reads the additionalData
            // member; the data parameter is a reference and is not captured. This is the panel's
            // first showing, hence true here and false in OnResume.
            ShowPanel(true, additionalData, true);
            screen->InitPlayerCardDetails(joined);
        },
        [](const NetworkError& error) {
            if (auto* popups = PopupManager::Instance())
                popups->DisplayServerErrorPopup(error);
        });
}

void PlayerDetailState::OnResume()
{
    BaseState::OnResume();
    ShowPanel(true, additionalData, false);
    if (m_auctionDetail && m_auctionDetail->Card)
        ShowTitle(m_auctionDetail->Card->CondensedName);
}

void PlayerDetailState::OnPause()
{
    BaseState::OnPause();
    ShowPanel(false, additionalData, false);
}

void PlayerDetailState::OnExit()
{
    // Cancelled before the screen is told to exit, so that no result is meant to reach a screen
    // that has been torn down.
    m_load.Cancel();
    if (CardTeamScreens* screens = Screens())
        screens->playerDetailsScreen()->Exit();
    ShowPanel(false, additionalData, false);
    if (UIManager* ui = MenuUi())
        ui->SetPlayerDetailVisibility(false, additionalData.Key);
}

void PlayerDetailState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (CardTeamScreens* screens = Screens())
        screens->playerDetailsScreen()->OnSwipeHandler(gestureData);
}

void PlayerDetailState::OnDragHandler(const DragGestureData& gestureData)
{
    if (CardTeamScreens* screens = Screens())
        screens->playerDetailsScreen()->OnDragHandler(gestureData);
}

void CompareState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    const auto payload = data.As<CompareStateData>();
    CardTeamScreens* screens = Screens();
    if (!payload || !screens) {
        // AddBranch puts a state on the chain before its OnEnter, so this one is already active
        // when it asks to be popped. Use no members after this call: a pop carried out at once
        // destroys the state.
        if (GameManager* game = GameManager::Instance())
            game->PopState();
        engine::log::Error("Expected CompareStateData as additional data.");
        return;
    }
    ShowTitle("L_compare_CTA");
    screens->compareScreen()->InitCompareScreen(payload);
}

void CompareState::OnExit()
{
    if (CardTeamScreens* screens = Screens())
        screens->compareScreen()->ExitCompareScreen();
}

void CompareState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (CardTeamScreens* screens = Screens())
        screens->compareScreen()->OnSwipeHandler(gestureData);
}

} // namespace trelm
