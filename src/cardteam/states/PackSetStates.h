#pragma once

#include "cardteam/states/CardTeamState.h"

#include <memory>

namespace trelm {

struct SetDetailsScreenData;

/// The grid of unopened packs; each entry and return asks for them again.
class PackBrowseState : public CardTeamScreenState {
public:
    using CardTeamScreenState::CardTeamScreenState;

protected:
    void Show(bool isEnterState, const StateAdditionalData& data) override;
    void Hide(bool isExit) override;
};

/// What a pack or a set gave, over the whole mode. Leaving or pausing it always gives back the top bar and taps.
class RewardState : public CardTeamScreenState {
public:
    using CardTeamScreenState::CardTeamScreenState;

protected:
    void Show(bool isEnterState, const StateAdditionalData& data) override;
    void Hide(bool isExit) override;
};

/// The list of sets; every return to it reloads it, while its filters and sort last until the next entry.
class SetsBrowseState : public CardTeamScreenState {
public:
    using CardTeamScreenState::CardTeamScreenState;
    void OnSwipeHandler(const SwipeGestureData& gestureData) override;

protected:
    void Show(bool isEnterState, const StateAdditionalData& data) override;
    void Hide(bool isExit) override;
};

/// One set in detail, fetched afresh on entry and on every return to it.
class SetDetailState : public CardTeamScreenState {
public:
    using CardTeamScreenState::CardTeamScreenState;

protected:
    void Show(bool isEnterState, const StateAdditionalData& data) override;
    void Hide(bool isExit) override;

private:
    void RequestDetail(bool isEnterState);

    std::shared_ptr<SetDetailsScreenData> m_setData;
    /// Counts the requests; a reply to one that is not the last, or after the exit, is dropped.
    quint64 m_request = 0;
    bool m_hasExited = false;
};

/// A screen of the sets area shown for a state of its own: the binder's cards for a position, the auction
/// search for one, or the redeem screen.
class SetViewState : public CardTeamScreenState {
public:
    using CardTeamScreenState::CardTeamScreenState;
    void OnSwipeHandler(const SwipeGestureData& gestureData) override;

protected:
    void Show(bool isEnterState, const StateAdditionalData& data) override;
    void Hide(bool isExit) override;
};

} // namespace trelm
