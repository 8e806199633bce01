#pragma once

#include "shell/BaseState.h"

namespace trelm {

/// The player's league list, above the root.
class FranchiseHomeState : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnter(const StateAdditionalData& data) override;
    void OnResume() override;
    void OnPause() override;
    void OnExit() override;
};

/// One league's detail host over the list; its tabs are states of their own above it.
class LeagueDetailsState : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnter(const StateAdditionalData& data) override;
    void OnResume() override;
    void OnExit() override;
};

/// A tab of the open league: to-do, schedule, members, export or a member's detail. It hands its entry and its
/// returns to the detail host, which shows and fills the tab of its key. A tab is entered with the league list as its
/// return key, so one back step leaves every tab and the league together.
class LeagueTabState : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnter(const StateAdditionalData& data) override;
    void OnResume() override;
    void OnSwipeHandler(const SwipeGestureData& swipeGestureData) override;
    void OnDragHandler(const DragGestureData& dragGestureData) override;
};

} // namespace trelm
