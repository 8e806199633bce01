#include "app/navigation/StateMachine.h"
#include "app/navigation/states/CardDetailStates.h"
#include "app/navigation/states/CardTeamStates.h"
#include "app/navigation/states/FranchiseStates.h"
#include "app/navigation/states/MenuStates.h"
#include "app/navigation/states/PackSetStates.h"

#include <map>

namespace trelm {

namespace {

template <typename State>
std::unique_ptr<BaseState> Make(EStateKey key)
{
    return std::make_unique<State>(key);
}

using Maker = std::unique_ptr<BaseState> (*)(EStateKey);

/// The states that exist so far; the card-team and franchise modes add theirs here.
const std::map<EStateKey, Maker> kStateFactories{
    {EStateKey::Menu, Make<MenuState>},
    {EStateKey::ProfileScreen, Make<ProfileScreenState>},
    {EStateKey::FranchiseHome, Make<FranchiseHomeState>},
    {EStateKey::LeagueDetails, Make<LeagueDetailsState>},
    {EStateKey::LeagueToDo, Make<LeagueTabState>},
    {EStateKey::LeagueSchedule, Make<LeagueTabState>},
    {EStateKey::LeagueMembers, Make<LeagueTabState>},
    {EStateKey::LeagueMemberDetail, Make<LeagueTabState>},
    {EStateKey::LeagueExport, Make<LeagueTabState>},
    {EStateKey::Korbit, Make<KorbitState>},
    {EStateKey::Auction, Make<AuctionState>},
    {EStateKey::AuctionHubBrowse, Make<AuctionListState>},
    {EStateKey::MyAuction, Make<AuctionListState>},
    {EStateKey::MyBid, Make<AuctionListState>},
    {EStateKey::Binder, Make<CardTeamTabState>},
    {EStateKey::BinderBrowse, Make<BinderBrowseState>},
    {EStateKey::AuctionFilter, Make<FilterState>},
    {EStateKey::BinderFilter, Make<FilterState>},
    {EStateKey::SetsFilter, Make<FilterState>},
    {EStateKey::Packs, Make<CardTeamTabState>},
    {EStateKey::PacksBrowse, Make<PackBrowseState>},
    {EStateKey::Reward, Make<RewardState>},
    {EStateKey::Sets, Make<CardTeamTabState>},
    {EStateKey::SetsBrowse, Make<SetsBrowseState>},
    {EStateKey::SetDetail, Make<SetDetailState>},
    {EStateKey::SetsBinderViewState, Make<SetViewState>},
    {EStateKey::SetsAuctionViewState, Make<SetViewState>},
    {EStateKey::SetsRedeemScreen, Make<SetViewState>},
    {EStateKey::PlayerDetail, Make<PlayerDetailState>},
    {EStateKey::CompareScreen, Make<CompareState>},
};

} // namespace

std::unique_ptr<BaseState> CreateState(EStateKey key)
{
    const auto factory = kStateFactories.find(key);
    return factory == kStateFactories.end() ? nullptr : factory->second(key);
}

} // namespace trelm
