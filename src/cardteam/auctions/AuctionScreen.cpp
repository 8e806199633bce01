/*
 * Links the three auction tabs to app states and the states to their lists. A tab button switches
 * the state, the state calls SwitchAuctionSubState, and that starts or reloads the matching
 * loader; swipes and the card detail find their loader through the state key.
 */
#include "cardteam/auctions/AuctionScreen.h"

#include "cardteam/shell/CardTeamShell.h"

namespace trelm {

void AuctionScreen::Start()
{
    const std::pair<int, EStateKey> tabs[] = {
        {browseBtnIndex, EStateKey::AuctionHubBrowse},
        {myAuctionBtnIndex, EStateKey::MyAuction},
        {myBidBtnIndex, EStateKey::MyBid},
    };
    for (const auto& tab : tabs) {
        // Copied by value into the action, since the table of tabs is gone once Start returns.
        const EStateKey key = tab.second;
        topNavigationBar()->AssignButtonAction(
            tab.first, this, [key] { cardteam::SwitchState(key, StateAdditionalData(EStateKey::Menu)); });
    }
}

void AuctionScreen::SwitchAuctionSubState(AuctionSubState action, bool state, bool isEnterState,
                                          const StateAdditionalData& data)
{
    if (!state)
        return;
    SetAuctionNavigationBarVisibility(true);
    const std::pair<AuctionLoader*, AuctionType> lists[] = {
        {browserLoader(), AuctionType::Browse},
        {myAuctionLoader(), AuctionType::MyAuctions},
        {myBidsLoader(), AuctionType::MyBids},
    };
    // The sub-state is the index into the table, so the rows must stay in the order of
    // AuctionSubState.
    const auto& [loader, type] = lists[int(action)];
    if (isEnterState)
        loader->OnEnterAuction(type, data);
    else
        loader->Initialize(true);
}

void AuctionScreen::SetAuctionNavigationBarVisibility(bool visibility)
{
    auctionNavigationBar()->setVisible(visibility);
    topNavigationBar()->ToggleCurrentScreen(visibility);
}

void AuctionScreen::ResetTopNavigationBar()
{
    topNavigationBar()->NavigateTo(browseBtnIndex);
}

// Opening hides the tab bar, but closing brings back just the list's filter bar; the tab bar
// returns with SwitchAuctionSubState.
void AuctionScreen::Setup(bool visibility, EStateKey eStateKey)
{
    if (visibility)
        auctionNavigationBar()->setVisible(false);
    if (AuctionLoader* loader = LoaderOf(eStateKey))
        loader->SetFilterBarVisibility(!visibility);
}

AuctionLoader* AuctionScreen::LoaderOf(EStateKey key) const
{
    switch (key) {
    case EStateKey::AuctionHubBrowse:
        return browserLoader();
    case EStateKey::MyAuction:
        return myAuctionLoader();
    case EStateKey::MyBid:
        return myBidsLoader();
    default:
        return nullptr;
    }
}

void AuctionScreen::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    // In a state that belongs to no tab the swipe is ignored.
    if (AuctionLoader* loader = LoaderOf(cardteam::CurrentStateKey()))
        loader->OnSwipeHandler(gestureData);
}

} // namespace trelm
