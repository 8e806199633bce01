/*
 * Covers the mode's root, the auction house with its three tabs, the binder's list and the filter
 * sheets. Entry runs downwards: KorbitState opens AuctionState, which opens the Browse tab, and
 * each passes its entry data on. The list states only switch their part of the screen on and off,
 * while the root controls the bottom bar.
 */
#include "cardteam/states/CardTeamStates.h"

#include "cardteam/hub/CardTeamScreens.h"
#include "cardteam/shell/CardTeamShell.h"
#include "shell/ShellHooks.h"

namespace trelm {

void KorbitState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    ShowBottomBar(true);
    // The mode's screens are switched on and the auction tab is selected before the next state is
    // entered, since that state works on those screens.
    CallShell(Hooks().switchMenuScreens, MenuActions::Korbit, true, data);
    CallShell(Hooks().navigateCardTeamTabs, int(CardTeamScreens::AuctionHub));
    SwitchState(EStateKey::Auction, data);
}

void KorbitState::OnExit()
{
    CallShell(Hooks().switchMenuScreens, MenuActions::Korbit, false, StateAdditionalData());
    ShowBottomBar(false);
}

void AuctionState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    // Browse is entered first, and the bottom screen is switched with the same data after it.
    SwitchState(EStateKey::AuctionHubBrowse, data);
    SwitchBottomScreen(BottomActions::Auction, true, data, true);
}

void AuctionState::OnExit()
{
    SwitchBottomScreen(BottomActions::Auction, false, additionalData, false);
}

// MyBid and MyAuction get their own sub-state, and any other key gets Browse. The choice is fixed
// for the state's life, so Show and Hide address the same tab.
AuctionListState::AuctionListState(EStateKey key)
    : CardTeamScreenState(key), m_subState(int(key == EStateKey::MyBid       ? AuctionSubState::MyBid
                                               : key == EStateKey::MyAuction ? AuctionSubState::MyAuction
                                                                             : AuctionSubState::Browse))
{
}

void AuctionListState::SwitchSubState(bool state, bool isEnterState, const StateAdditionalData& data)
{
    if (CardTeamScreens* screens = cardteam::Screens(); screens && screens->auctionScreen())
        screens->auctionScreen()->SwitchAuctionSubState(AuctionSubState(m_subState), state, isEnterState, data);
}

void AuctionListState::Show(bool isEnterState, const StateAdditionalData& data)
{
    // A return to Browse also brings the auction house's tabs back to itself.
    if (!isEnterState && Key() == EStateKey::AuctionHubBrowse)
        SwitchBottomScreen(BottomActions::Auction, true, data, false);
    // Entry data goes to the tab on entry only; a return passes empty data, so that what the entry
    // asked for is not handed over a second time.
    SwitchSubState(true, isEnterState, isEnterState ? data : StateAdditionalData());
    ShowTitle(kTitle, true);
}

void AuctionListState::Hide(bool /*isExit*/)
{
    SwitchSubState(false, false, {});
}

void AuctionListState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (CardTeamScreens* screens = cardteam::Screens(); screens && screens->auctionScreen())
        screens->auctionScreen()->OnSwipeHandler(gestureData);
}

void BinderBrowseState::Show(bool isEnterState, const StateAdditionalData& data)
{
    SwitchBottomScreen(BottomActions::Binder, true, data, isEnterState);
    ShowTitle(kTitle, true);
}

void BinderBrowseState::Hide(bool /*isExit*/)
{
    SwitchBottomScreen(BottomActions::Binder, false, additionalData, false);
}

void BinderBrowseState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (CardTeamScreens* screens = cardteam::Screens(); screens && screens->binderLoader())
        screens->binderLoader()->OnSwipeHandler(gestureData);
}

void FilterState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    // The key inside the data names the list to filter, whereas OnExit hides the sheet by this
    // state's own key.
    CallShell(Hooks().showFilterUI, data.Key);
    ShowTitle(kTitle, false);
}

void FilterState::OnExit()
{
    CallShell(Hooks().hideFilterUI, Key());
}

} // namespace trelm
