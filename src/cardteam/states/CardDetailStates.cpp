/*
 * Runs the card detail and the comparison that can open over it. Each state checks its entry data,
 * opens its screen through CardTeamScreens, passes gestures on to it and closes it on exit. The
 * detail is filled in two steps, as PlayerDetailLoad first delivers the stats and then the joined
 * answers. The screens are looked up again on each call, since they can be null.
 */
#include "cardteam/states/CardDetailStates.h"

#include "cardteam/compare/CompareStateData.h"
#include "cardteam/detail/PlayerDetailEntry.h"
#include "cardteam/hub/CardTeamScreens.h"
#include "cardteam/list/BusyOverlay.h"
#include "cardteam/shell/CardTeamShell.h"
#include "shell/ShellHooks.h"
#include "ui/bars/TopBarDisplay.h"

namespace trelm {
namespace {

void ShowTitle(const QString& title)
{
    if (TopBarDisplay* bar = cardteam::TopBar())
        bar->UpdateTitle(title, true, false);
}

void ShowPanel(bool state, const StateAdditionalData& data, bool isEnterState)
{
    CallShell(Hooks().switchBottomScreen, BottomActions::PlayerDetailsPanel, state, data, isEnterState);
}

void SetPlayerDetailVisibility(bool visibility, EStateKey key)
{
    CallShell(Hooks().setPlayerDetailVisibility, visibility, key);
}

} // namespace

void PlayerDetailState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    const auto entry = data.As<PlayerDetailEntry>();
    CardTeamScreens* screens = cardteam::Screens();
    // Everything that is dereferenced below is checked here, down to the card whose name becomes
    // the title.
    if (!entry || !entry->auctionDetail || !entry->auctionDetail->Card || !screens) {
        engine::log::Error("Invalid additional data provided to PlayerDetailState.");
        return;
    }
    // Kept past the entry because OnResume needs the card's name again.
    m_auctionDetail = entry->auctionDetail;
    ShowBusyOverlay(true);
    SetPlayerDetailVisibility(true, data.Key);
    ShowTitle(m_auctionDetail->Card->CondensedName);
    PlayerDetailScreen* screen = screens->Open<PlayerDetailScreen>(CardTeamScreens::PlayerDetail);
    if (!screen)
        return;
    // The callbacks hold the screen as a plain pointer, so the load must not outlive it; OnExit
    // cancels the load before it closes the screen.
    m_load.Start(
        data.Key, entry->index, m_auctionDetail,
        [screen](const PlayerStatsList* stats) { screen->InitStatsScreen(stats); },
        [this, screen](const PlayerDetailLoad::Joined& joined) {
            ShowBusyOverlay(false);
            // The kept entry data is used because this runs after OnEnter may have returned, when
            // its `data` reference can no longer be relied on.
            ShowPanel(true, additionalData, true);
            screen->InitPlayerCardDetails(joined);
        },
        [](const NetworkError& error) { cardteam::ShowServerError(error); });
}

void PlayerDetailState::OnResume()
{
    BaseState::OnResume();
    ShowPanel(true, additionalData, false);
    // A state opened above, such as the comparison, puts its own title in the bar, so the card's
    // name is set again on return.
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
    // Cancelled before anything is torn down, so that no late answer fills a screen that is being
    // closed.
    m_load.Cancel();
    CardTeamScreens* screens = cardteam::Screens();
    if (PlayerDetailScreen* screen = screens ? screens->playerDetailsScreen() : nullptr)
        screen->Exit();
    ShowPanel(false, additionalData, false);
    SetPlayerDetailVisibility(false, additionalData.Key);
    if (screens)
        screens->Close(CardTeamScreens::PlayerDetail);
}

void PlayerDetailState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    CardTeamScreens* screens = cardteam::Screens();
    if (PlayerDetailScreen* screen = screens ? screens->playerDetailsScreen() : nullptr)
        screen->OnSwipeHandler(gestureData);
}

void PlayerDetailState::OnDragHandler(const DragGestureData& gestureData)
{
    CardTeamScreens* screens = cardteam::Screens();
    if (PlayerDetailScreen* screen = screens ? screens->playerDetailsScreen() : nullptr)
        screen->OnDragHandler(gestureData);
}

void CompareState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    const auto payload = data.As<CompareStateData>();
    CardTeamScreens* screens = cardteam::Screens();
    if (!payload || !screens) {
        // There is nothing to compare, so the state takes itself off again and leads back to where
        // it was opened.
        cardteam::PopState();
        engine::log::Error("Expected CompareStateData as additional data.");
        return;
    }
    ShowTitle("L_compare_CTA");
    if (CompareScreen* screen = screens->Open<CompareScreen>(CardTeamScreens::Compare))
        screen->InitCompareScreen(payload);
}

void CompareState::OnExit()
{
    CardTeamScreens* screens = cardteam::Screens();
    // The entry can end before the screen is opened, so there may be none to leave here. The
    // screen does its own exit work before it is closed.
    if (CompareScreen* screen = screens ? screens->compareScreen() : nullptr) {
        screen->ExitCompareScreen();
        screens->Close(CardTeamScreens::Compare);
    }
}

void CompareState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    CardTeamScreens* screens = cardteam::Screens();
    if (CompareScreen* screen = screens ? screens->compareScreen() : nullptr)
        screen->OnSwipeHandler(gestureData);
}

} // namespace trelm
