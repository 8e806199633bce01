/*
 * Puts the card-team mode on screen, from its root down to the auction lists, the binder and the
 * filter sheet. Entering the root asks for the auction house, which in turn asks for its Browse
 * list, so one request leads three levels down. The root, auction and filter states undo in OnExit
 * what they showed in OnEnter; the list states do it through Show and Hide.
 */
#include "app/navigation/states/CardTeamStates.h"

#include "app/GameManager.h"
#include "app/UIManager.h"

#include "cardteam/hub/CardTeamScreens.h"

namespace trelm {

void KorbitState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    ShowBottomBar(true);
    if (UIManager* ui = Ui()) {
        ui->SwitchMenuScreens(MenuActions::Korbit, true, data);
        ui->NavigateCardTeamTabs(CardTeamScreens::AuctionHub);
    }
    // Asked for last, so that the mode's own screens and tabs are set before the auction house
    // enters over them.
    SwitchState(EStateKey::Auction, data);
}

void KorbitState::OnExit()
{
    if (UIManager* ui = Ui()) {
        ui->SwitchMenuScreens(MenuActions::Korbit, false);
        ui->SetBottomNavigationBarVisibility(false);
    }
}

void AuctionState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    SwitchState(EStateKey::AuctionHubBrowse, data);
    SwitchBottomScreen(BottomActions::Auction, true, data, true);
}

void AuctionState::OnExit()
{
    SwitchBottomScreen(BottomActions::Auction, false, additionalData, false);
}

// One class serves the three auction lists, told apart by key: MyBid and MyAuction get their own
// sub-state, and any other key, such as AuctionHubBrowse, gets Browse.
AuctionListState::AuctionListState(EStateKey key)
    : CardTeamScreenState(key), m_subState(int(key == EStateKey::MyBid       ? AuctionSubState::MyBid
                                               : key == EStateKey::MyAuction ? AuctionSubState::MyAuction
                                                                             : AuctionSubState::Browse))
{
}

void AuctionListState::SwitchSubState(bool state, bool isEnterState, const StateAdditionalData& data)
{
    if (CardTeamScreens* screens = Screens(); screens && screens->auctionScreen())
        screens->auctionScreen()->SwitchAuctionSubState(AuctionSubState(m_subState), state, isEnterState, data);
}

void AuctionListState::Show(bool isEnterState, const StateAdditionalData& data)
{
    // A return to Browse also brings the auction house's tabs back to itself.
    if (!isEnterState && Key() == EStateKey::AuctionHubBrowse)
        SwitchBottomScreen(BottomActions::Auction, true, data, false);
    // Entry data is passed on the first showing only; a return gets an empty set.
    SwitchSubState(true, isEnterState, isEnterState ? data : StateAdditionalData());
    ShowTitle(kTitle, true);
}

void AuctionListState::Hide(bool /*isExit*/)
{
    // The flag makes no difference: the list is switched off the same way for either value.
    SwitchSubState(false, false, {});
}

void AuctionListState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (CardTeamScreens* screens = Screens(); screens && screens->auctionScreen())
        screens->auctionScreen()->OnSwipeHandler(gestureData);
}

void BinderBrowseState::Show(bool isEnterState, const StateAdditionalData& data)
{
    // Unlike the auction lists, the binder gets its data on a return as well as on entry.
    SwitchBottomScreen(BottomActions::Binder, true, data, isEnterState);
    ShowTitle(kTitle, true);
}

void BinderBrowseState::Hide(bool /*isExit*/)
{
    SwitchBottomScreen(BottomActions::Binder, false, additionalData, false);
}

void BinderBrowseState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (CardTeamScreens* screens = Screens(); screens && screens->binderLoader())
        screens->binderLoader()->OnSwipeHandler(gestureData);
}

void FilterState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    if (UIManager* ui = Ui())
        ui->ShowFilterUI(data.Key);
    ShowTitle(kTitle, false);
}

void FilterState::OnExit()
{
    if (UIManager* ui = Ui())
        ui->HideFilterUI(Key());
}

} // namespace trelm
