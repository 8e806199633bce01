/*
 * Fills one tile of the sets grid from a set's details and opens the set's detail when it is
 * tapped. UpdateTuple keeps the details it was given, and the click handler hands that same record
 * to the SetDetail state.
 */
#include "SetCard.h"

#include "cardteam/sets/SetProgress.h"
#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"

namespace trelm {

void SetCard::UpdateTuple(const std::shared_ptr<SetDetailsScreenData>& data, int /*index*/)
{
    // Incomplete data leaves the tile, and the details its tap opens, as the last fill left them.
    if (!data || !data->Set || !data->SlotData || !data->SlotData->cardSetData)
        return;
    const int filled = CountOfNonZeroCardInstanceIds(*data);
    const int total = CountOfCardSetSlotPositions(*data);
    const CardSetData& set = *data->SlotData->cardSetData;
    m_slotDetailsScreenData = data;
    title()->SetText(set.StaticData.Title);
    description()->SetText(data->SlotData->SlotData ? data->SlotData->SlotData->Description : data->Set->Description);
    required()->SetText(QString("%1/%2").arg(filled).arg(total));
    SetRequiredProgress(ProgressRatio(filled, total));
    // With 11 positions, 8 of them filled and 3 of those only suggested, the label reads 8/11,
    // requiredProgress is 8/11 and placedProgress is 5/11.
    SetPlacedProgress(ProgressRatio(filled - CountOfSuggestions(*data), total));

    SetShowMultipleSets(!set.Conflicts.empty());
    SetShowRepeatable(set.StaticData.MaxCompletionsAllowed == 0);
    SetShowTimeLimited(set.StaticData.CutoffTime > 0 && set.StaticData.ExpirationTime > 0);
    SetShowItemsReturned(set.StaticData.BindRuleId > 0);

    const Set& setCard = *data->Set;
    SetIsPack(setCard.Type == ECardType::CARDTYPE_CARDPACK);
    if (isPack()) {
        m_packPicture.Load(this, packImage(), setCard.MainImage, setCard.CardId, "Set", "Failed to load card image");
    } else {
        m_packPicture.Forget(packImage());
        playerCardRef()->UpdateTuple(data->Set, 0);
    }
    // A tile can be filled many times, so the listener is added on the first fill only; it reads
    // m_slotDetailsScreenData when tapped.
    if (!std::exchange(m_isBound, true))
        onClickBtn()->AddClickListener(this, [this] { OnClick_ShowSetDetail(); });

    SetIsComplete(filled == total);
    progressTitle()->SetKey(isComplete() ? "L_Complete" : "L_Progress");
}

void SetCard::OnClick_ShowSetDetail()
{
    if (m_slotDetailsScreenData)
        cardteam::SwitchState(EStateKey::SetDetail,
                              StateAdditionalData(EStateKey::SetsBrowse, m_slotDetailsScreenData));
}

} // namespace trelm
