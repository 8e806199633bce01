/*
 * Counts a set's positions and builds the records that the set screens share. The three counts
 * walk the same slots through CountPositions and differ only in their test, so suggestions are a
 * subset of the filled positions, and those a subset of all. MakeSetDetails joins a set card to
 * its data and adds the summary from GetSlotData.
 */
#include "SetProgress.h"

#include "engine/core/Log.h"

namespace trelm {
namespace {

template <typename Count>
int CountPositions(const SetDetailsScreenData& set, const char* missing, Count counts)
{
    // Missing data is logged and counts as 0, which ProgressRatio then turns into no progress.
    if (!set.SlotData || !set.SlotData->cardSetData) {
        engine::log::Warning(missing);
        return 0;
    }
    int count = 0;
    for (const auto& entry : set.SlotData->cardSetData->Slots) {
        for (const CardSetSlotPosition& position : entry.second.CardSetSlotPositions)
            count += counts(position) ? 1 : 0;
    }
    return count;
}

} // namespace

int CountOfNonZeroCardInstanceIds(const SetDetailsScreenData& set)
{
    return CountPositions(set, "Invalid set data for counting card instance IDs",
                          [](const CardSetSlotPosition& position) { return position.CardInstanceId != 0; });
}

int CountOfSuggestions(const SetDetailsScreenData& set)
{
    return CountPositions(
        set, "Invalid set data for counting suggested cards",
        [](const CardSetSlotPosition& position) { return position.CardInstanceId != 0 && position.IsSuggestion; });
}

int CountOfCardSetSlotPositions(const SetDetailsScreenData& set)
{
    return CountPositions(set, "Invalid set data for counting card set slot positions",
                          [](const CardSetSlotPosition&) { return true; });
}

double ProgressRatio(int filled, int total)
{
    // The cast comes before the division: 3 of 4 gives 0.75, where whole numbers would give 0.
    return total > 0 ? double(filled) / total : 0;
}

std::shared_ptr<SlotData> GetSlotData(const CardSetData& cardSetData, const Set& setCard)
{
    auto summary = std::make_shared<SlotData>();
    // The set's own slot list holds the order in which they are shown; the map is only keyed by slot id.
    for (const Slot& slot : cardSetData.StaticData.Slots) {
        const Slot* filled = cardSetData.Slots.Find(QString::number(slot.SlotId));
        // A listed slot that the map lacks adds no positions to the summary.
        if (!filled)
            continue;
        for (const CardSetSlotPosition& position : filled->CardSetSlotPositions) {
            summary->Slots.push_back({.CardInstanceId = position.CardInstanceId, .SlotId = position.SlotId});
            if (position.CardInstanceId == 0)
                continue;
            // Counts every filled position, suggested or placed. With four positions, one placed
            // and one suggested, Count is 4, SuggestedOrChecked is 2 and the list of suggested ids
            // has one entry.
            ++summary->SuggestedOrChecked;
            if (position.IsSuggestion)
                summary->SuggestedSlotsInstanceIds.push_back(QString::number(position.CardInstanceId));
        }
    }
    summary->Count = int(summary->Slots.size());
    summary->Description = setCard.Description;
    summary->MainImage = setCard.MainImage;
    return summary;
}

// Both pointers must be set, as GetSlotData takes what they point to. The result shares the two
// records with the caller and does not copy them.
std::shared_ptr<SetDetailsScreenData> MakeSetDetails(const std::shared_ptr<Set>& setCard,
                                                     const std::shared_ptr<CardSetData>& cardSetData)
{
    auto details = std::make_shared<SetDetailsScreenData>();
    details->Set = setCard;
    details->SlotData = std::make_shared<SetDetailData>();
    details->SlotData->cardSetData = cardSetData;
    details->SlotData->SlotData = GetSlotData(*cardSetData, *setCard);
    return details;
}

} // namespace trelm
