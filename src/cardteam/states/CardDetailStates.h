#pragma once

#include "shell/BaseState.h"

#include "cardteam/detail/PlayerDetailLoad.h"

namespace trelm {

/// A card's detail, entered from a card tile or an auction tile. It asks for what the detail shows and fills the
/// detail once every answer is in; answers that come after it was left are dropped.
class PlayerDetailState : public BaseState {
public:
    using BaseState::BaseState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnExit() override;
    void OnPause() override;
    void OnResume() override;
    void OnSwipeHandler(const SwipeGestureData& gestureData) override;
    void OnDragHandler(const DragGestureData& gestureData) override;

private:
    std::shared_ptr<AuctionDetail> m_auctionDetail;
    PlayerDetailLoad m_load;
};

/// The comparison of a card with the line-up cards of its position, over its detail.
class CompareState : public BaseState {
public:
    using BaseState::BaseState;
    void OnEnter(const StateAdditionalData& data) override;
    void OnExit() override;
    void OnSwipeHandler(const SwipeGestureData& gestureData) override;
};

} // namespace trelm
