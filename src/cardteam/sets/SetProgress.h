#pragma once

#include "records/cardteam/CardSets.h"

namespace trelm {

/// Positions over all slots of the set that hold a card instance, suggestions included.
int CountOfNonZeroCardInstanceIds(const SetDetailsScreenData& set);
/// Of those, the positions whose card is only suggested: the player's own card that would fit, not yet placed.
int CountOfSuggestions(const SetDetailsScreenData& set);
/// All positions over all slots of the set.
int CountOfCardSetSlotPositions(const SetDetailsScreenData& set);
/// Filled over total; a set without positions has no progress.
double ProgressRatio(int filled, int total);
/// The set's positions in grid order, with the set card's description and picture.
std::shared_ptr<SlotData> GetSlotData(const CardSetData& cardSetData, const Set& setCard);
/// A set card and its data, as the set screens hand them on.
std::shared_ptr<SetDetailsScreenData> MakeSetDetails(const std::shared_ptr<Set>& setCard,
                                                     const std::shared_ptr<CardSetData>& cardSetData);

} // namespace trelm
