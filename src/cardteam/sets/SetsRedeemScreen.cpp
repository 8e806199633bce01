#include "SetsRedeemScreen.h"

#include "cardteam/sets/SetDetailLoader.h"
#include "cardteam/sets/SetProgress.h"
#include "cardteam/sets/SetsLoader.h"
#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"

#include <map>

namespace trelm {
namespace {

/// One row of the items in the set. The marks come from the position, and are the row's own.
QVariantMap ItemRow(const PlayerCard& card, const CardSetSlotPosition& position)
{
    const QString rating = card.CardData.Value ? QString::number(card.CardData.Value->OverallRating) : QString();
    const QString marker = position.IsEligibleForWildCardInOtherSets ? "wildcard"
                           : position.IsEligibleForOtherSets         ? "conflict"
                                                                     : "tick";
    return {{"name", card.CondensedName},
            {"ovr", rating.isEmpty() || rating == "0" ? QString() : rating + " OVR"},
            {"program", card.Program ? card.Program->ProgramName : QString()},
            {"marker", marker}};
}

} // namespace

void SetsRedeemScreen::SetupRedeemScreen(const std::shared_ptr<SetDetailsScreenData>& setDetail)
{
    if (!std::exchange(m_isBound, true)) {
        redeemBtn()->AddClickListener(this, [this] { ShowRedeemSetConfirmation(); });
        cancelReedem()->AddClickListener(this, [this] { CancelRedeem(); });
    }
    // Resumed without a set, the screen shows the one it was filled with.
    if (!setDetail || !setDetail->Set || !setDetail->SlotData || !setDetail->SlotData->cardSetData)
        return;
    m_data = setDetail;
    const CardSetData& set = *setDetail->SlotData->cardSetData;
    cardName()->SetText(set.StaticData.Title);

    const Set& setCard = *setDetail->Set;
    const quint64 fill = ++m_fill;
    SetIsPack(setCard.Type == ECardType::CARDTYPE_CARDPACK);
    packCardImage()->SetImage({});
    if (isPack()) {
        UICard::LoadPicture(setCard.MainImage, setCard.CardId, Guarded([this, fill](const QImage& picture, qint64) {
                                if (fill != m_fill)
                                    return;
                                if (picture.isNull())
                                    engine::log::Error("Failed to load card image");
                                else
                                    packCardImage()->SetImage(picture);
                            }));
    } else {
        cardTemplate()->UpdateTuple(setDetail->Set, 0);
    }
    SetIsComplete(CountOfNonZeroCardInstanceIds(*setDetail) == CountOfCardSetSlotPositions(*setDetail));
    SetTabIndexState(0);

    QStringList affected;
    for (const Conflict& conflict : set.Conflicts)
        affected << conflict.Name;
    SetSetsEffected(affected);

    std::map<int, const Slot*> staticSlots;
    for (const Slot& slot : set.StaticData.Slots)
        staticSlots.try_emplace(slot.SlotId, &slot);
    std::map<qint64, std::shared_ptr<Set>> pending;
    for (const auto& card : set.PendingCardDeck.value_or(std::vector<std::shared_ptr<Set>>())) {
        if (card)
            pending.try_emplace(card->CardInstanceId, card);
    }
    QVariantList rows;
    for (const auto& entry : set.Slots) {
        for (const CardSetSlotPosition& position : entry.second.CardSetSlotPositions) {
            const auto card = position.CardInstanceId != 0 ? pending.find(position.CardInstanceId) : pending.end();
            if (staticSlots.contains(position.SlotId) && card != pending.end())
                rows << ItemRow(*card->second, position);
        }
    }
    SetSetItemInUses(rows);
}

void SetsRedeemScreen::OnExit()
{
    SetTabIndexState(0);
}

void SetsRedeemScreen::OnSwipeHandler(const SwipeGestureData& gesture)
{
    // A swipe across turns to the other tab.
    if (gesture.direction == SwipeDirection::Left)
        SetTabIndexState(1);
    else if (gesture.direction == SwipeDirection::Right)
        SetTabIndexState(0);
}

void SetsRedeemScreen::ShowRedeemSetConfirmation()
{
    cardteam::ShowPopup("L_ReadyToRedeemSet", "L_ReadyToRedeemSetDis", "L_ok_CTA", [] {
        if (SetsLoader* sets = SetsLoader::Active())
            sets->setDetailLoader()->RedeemSet();
    });
}

void SetsRedeemScreen::CancelRedeem()
{
    cardteam::PopState();
}

} // namespace trelm
