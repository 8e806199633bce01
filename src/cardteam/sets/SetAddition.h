#pragma once

#include "records/cardteam/CardBodies.h"
#include "records/cardteam/CardSets.h"

#include <optional>

namespace trelm {

/// The addition that puts the card into the chosen set's slot: at `slotPosition` when one was picked on the set,
/// with that position's flags, else at the slot's first position that is empty or only suggested. None when the set,
/// the slot or a free position is missing, in which case nothing may be sent.
std::optional<AddItemsToCardSet_PostBody> AddToSetBody(const SetDetailData& set, const PlayerCard& card,
                                                       const EligibleCardSet& chosen, int slotPosition = -1);

} // namespace trelm
