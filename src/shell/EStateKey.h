#pragma once

#include "engine/json/Enum.h"

#include <any>
#include <memory>

namespace trelm {

/// The screen states. The three reward keys are reserved and have no state.
NAMED_ENUM(EStateKey, None = -1, Menu, Korbit, Auction, AuctionFilter, AuctionHubBrowse, MyAuction, MyBid, Binder,
           BinderBrowse, BinderFilter, Sets, SetsBrowse, SetsFilter, SetDetail, SetsBinderViewState,
           SetsAuctionViewState, SetsRedeemScreen, Packs, PacksBrowse, Reward, PlayerDetail, CompareScreen,
           FranchiseHome, LeagueDetails, LeagueToDo, LeagueSchedule, LeagueMembers, LeagueMemberDetail, LeagueExport,
           BrennicRewards, BrennicRewardStats, BrennicRewardLearnMore, ProfileScreen);

/// What a state is entered with.
struct StateAdditionalData {
    StateAdditionalData() = default;
    StateAdditionalData(EStateKey key, std::any payload = {}) : Key(key), AdditionalData(std::move(payload)) {}

    /// The payload, when it is a `shared_ptr` to exactly this type; null otherwise.
    template <typename T>
    std::shared_ptr<T> As() const
    {
        const auto* payload = std::any_cast<std::shared_ptr<T>>(&AdditionalData);
        return payload ? *payload : nullptr;
    }

    /// Where a back step leads; `None` is the parent.
    EStateKey Key = EStateKey::Menu;
    /// Records travel as `shared_ptr`, so that sender and state see the same one.
    std::any AdditionalData;
};

} // namespace trelm
