/*
 * Maps each state key of the card-team mode to the function that makes its state, for the shell's
 * state table. A key can be entered as one of these states only if it has a row here.
 */
#include "cardteam/states/CardTeamStateRows.h"

#include "cardteam/states/CardDetailStates.h"
#include "cardteam/states/CardTeamStates.h"
#include "cardteam/states/PackSetStates.h"

namespace trelm {
namespace {

// One class can serve several keys and tells them apart by its key: AuctionListState picks its
// tab, CardTeamTabState its list and SetViewState its title from it. A new key for such a class
// also needs its case there.
const StateRow kRows[] = {
    {EStateKey::Korbit, MakeState<KorbitState>},
    {EStateKey::Auction, MakeState<AuctionState>},
    {EStateKey::AuctionHubBrowse, MakeState<AuctionListState>},
    {EStateKey::MyAuction, MakeState<AuctionListState>},
    {EStateKey::MyBid, MakeState<AuctionListState>},
    {EStateKey::Binder, MakeState<CardTeamTabState>},
    {EStateKey::BinderBrowse, MakeState<BinderBrowseState>},
    {EStateKey::AuctionFilter, MakeState<FilterState>},
    {EStateKey::BinderFilter, MakeState<FilterState>},
    {EStateKey::SetsFilter, MakeState<FilterState>},
    {EStateKey::Packs, MakeState<CardTeamTabState>},
    {EStateKey::PacksBrowse, MakeState<PackBrowseState>},
    {EStateKey::Reward, MakeState<RewardState>},
    {EStateKey::Sets, MakeState<CardTeamTabState>},
    {EStateKey::SetsBrowse, MakeState<SetsBrowseState>},
    {EStateKey::SetDetail, MakeState<SetDetailState>},
    {EStateKey::SetsBinderViewState, MakeState<SetViewState>},
    {EStateKey::SetsAuctionViewState, MakeState<SetViewState>},
    {EStateKey::SetsRedeemScreen, MakeState<SetViewState>},
    {EStateKey::PlayerDetail, MakeState<PlayerDetailState>},
    {EStateKey::CompareScreen, MakeState<CompareState>},
};

} // namespace

std::span<const StateRow> CardTeamStateRows()
{
    return kRows;
}

} // namespace trelm
