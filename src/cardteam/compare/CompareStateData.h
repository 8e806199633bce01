#pragma once

#include "records/cardteam/ItemStats.h"
#include "records/cardteam/PlayerCard.h"

namespace trelm {

/// What the compare screen opens with: the card, the cards to compare it with in carousel order, its statistics and
/// those of the compare cards fetched so far, which grow as more are fetched.
struct CompareStateData {
    std::shared_ptr<PlayerCard> BaseCard;
    std::vector<std::shared_ptr<PlayerCard>> CompareCards;
    std::optional<PlayerStatsList> PlayerStatsLookup;
    std::shared_ptr<ItemStats> CompareStatsLookup;
};

} // namespace trelm
