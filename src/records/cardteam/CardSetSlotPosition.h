#pragma once

#include "engine/json/Record.h"

namespace trelm {

/// The place of one card in a slot of a set.
struct CardSetSlotPosition {
    /// 0 while the position is empty.
    qint64 CardInstanceId = 0;
    int SlotId = 0;
    bool IsEligibleForOtherSets = false;
    int SlotPosition = 0;
    bool IsSuggestion = false;
    bool IsEligibleForWildCardInOtherSets = false;

    JSON_FIELDS(CardInstanceId, SlotId, IsEligibleForOtherSets, SlotPosition, IsSuggestion,
                IsEligibleForWildCardInOtherSets)
};

} // namespace trelm
