#pragma once

#include "cardteam/states/CardTeamState.h"

namespace trelm {

/// The card-team mode's root above the menu: its screens and tab bar on, then the auction house over it.
class KorbitState : public CardTeamState {
public:
    using CardTeamState::CardTeamState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnExit() override;
};

/// The auction house, which opens on its Browse tab.
class AuctionState : public CardTeamState {
public:
    using CardTeamState::CardTeamState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnExit() override;
};

/// A tab of the auction house: the market's search, the player's auctions or their bids.
class AuctionListState : public CardTeamScreenState {
public:
    AuctionListState(EStateKey key);
    void OnSwipeHandler(const SwipeGestureData& gestureData) override;

protected:
    void Show(bool isEnterState, const StateAdditionalData& data) override;
    void Hide(bool isExit) override;

private:
    void SwitchSubState(bool state, bool isEnterState, const StateAdditionalData& data);

    int m_subState;
};

/// The binder's list of cards.
class BinderBrowseState : public CardTeamScreenState {
public:
    using CardTeamScreenState::CardTeamScreenState;
    void OnSwipeHandler(const SwipeGestureData& gestureData) override;

protected:
    void Show(bool isEnterState, const StateAdditionalData& data) override;
    void Hide(bool isExit) override;
};

/// A list's filter sheet; the entry's return key names the list.
class FilterState : public CardTeamState {
public:
    using CardTeamState::CardTeamState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnExit() override;
};

} // namespace trelm
