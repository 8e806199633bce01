/*
 * Builds the request that puts one card into one slot of a card set. It yields nothing when the
 * set has no data, the slot is not found or none of its positions is free.
 */
#include "SetAddition.h"

#include <algorithm>

namespace trelm {

std::optional<AddItemsToCardSet_PostBody> AddToSetBody(const SetDetailData& set, const PlayerCard& card,
                                                       const EligibleCardSet& chosen, int slotPosition)
{
    const Slot* slot = set.cardSetData ? set.cardSetData->Slots.Find(QString::number(chosen.SlotId)) : nullptr;
    if (!slot)
        return std::nullopt;
    const auto& positions = slot->CardSetSlotPositions;
    // A position that holds only a suggestion counts as free, just like one whose card instance id
    // is 0.
    const auto free = std::ranges::find_if(positions, [](const CardSetSlotPosition& position) {
        return position.IsSuggestion || position.CardInstanceId == 0;
    });
    // A slot with no free position ends it here, even when the caller picked a position.
    if (free == positions.end())
        return std::nullopt;
    // The position picked on the set lends its own flags; the first free one only stands in when none was picked or
    // the slot does not list it.
    const auto picked = slotPosition == -1
                            ? positions.end()
                            : std::ranges::find(positions, slotPosition, &CardSetSlotPosition::SlotPosition);
    const CardSetSlotPosition& target = picked != positions.end() ? *picked : *free;
    CardSetSlotPosition position;
    position.CardInstanceId = card.CardInstanceId;
    position.SlotId = chosen.SlotId;
    // With position 1 taken and 2 free, -1 sends 2; a picked 3 is sent as 3 even if the slot does
    // not list it.
    position.SlotPosition = slotPosition != -1 ? slotPosition : free->SlotPosition;
    position.IsEligibleForOtherSets = target.IsEligibleForOtherSets;
    position.IsEligibleForWildCardInOtherSets = target.IsEligibleForWildCardInOtherSets;
    position.IsSuggestion = false;
    CardPostData items;
    items.SlotId = slot->SlotId;
    items.CardSetSlotPositions = {position};
    AddItemsToCardSet_PostBody body;
    body.CardSetId = chosen.CardSetId;
    body.ItemsToAdd[QString::number(slot->SlotId)] = items;
    body.AutoComplete = false;
    return body;
}

} // namespace trelm
