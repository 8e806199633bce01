#pragma once

#include "app/navigation/BaseState.h"

namespace trelm {

/// The card-team mode's root above the menu: its screens and tab bar on, then the auction house over it.
class KorbitState : public BaseState {
public:
    using BaseState::BaseState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnExit() override;
};

/// The auction house, which opens on its Browse tab.
class AuctionState : public BaseState {
public:
    using BaseState::BaseState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnExit() override;
};

/// The binder tab, which opens its list at once.
class BinderState : public BaseState {
public:
    using BaseState::BaseState;
    void OnEnter(const StateAdditionalData& data) override;
};

/// The binder's list of cards.
class BinderBrowseState : public BaseState {
public:
    using BaseState::BaseState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnResume() override;
    void OnPause() override;
    void OnExit() override;
    void OnSwipeHandler(const SwipeGestureData& gestureData) override;
};

/// A list's filter sheet; the entry's return key names the list.
class FilterState : public BaseState {
public:
    using BaseState::BaseState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnExit() override;
};

} // namespace trelm
