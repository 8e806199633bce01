#pragma once

#include "records/cardteam/CardSetSlotPosition.h"
#include "records/cardteam/Packs.h"
#include "records/cardteam/StaticInfo.h"

namespace trelm {

using UnlockedAccessRule = AccessRule;

/// One requirement of a set, with a position for each card that it takes.
struct Slot {
    int CardCount = 0;
    int CardId = 0;
    std::vector<CardSetSlotPosition> CardSetSlotPositions;
    bool HasEligibleCards = false;
    bool IsWildcardSlot = false;
    int CardSetId = 0;
    int SlotId = 0;
    int SortPriority = 0;

    JSON_FIELDS(CardCount, CardId, CardSetSlotPositions, HasEligibleCards, IsWildcardSlot, CardSetId, SlotId,
                SortPriority)
};

/// Another set that wants the same card.
struct Conflict {
    int CardSetId = 0;
    QString Name;
    bool IsWildcard = false;

    JSON_FIELDS(CardSetId, Name, IsWildcard)
};

/// The fixed definition of a set.
struct StaticData {
    qint64 ActivationTime = 0;
    int BindRuleId = 0;
    int Color = 0;
    int CardSetCardId = 0;
    int CardSetId = 0;
    qint64 CutoffTime = 0;
    QString Description;
    qint64 ExpirationTime = 0;
    QString Image;
    int MaxCompletionsAllowed = 0;
    bool IsRefundable = false;
    /// In display order.
    std::vector<Slot> Slots;
    bool StoreInUps = false;
    QString Title;
    int UnlockedAccessRuleId = 0;
    int ViewableAccessRuleId = 0;

    JSON_FIELDS(ActivationTime, BindRuleId, Color, CardSetCardId, CardSetId, CutoffTime, Description, ExpirationTime,
                Image, MaxCompletionsAllowed, IsRefundable, Slots, StoreInUps, Title, UnlockedAccessRuleId,
                ViewableAccessRuleId)
};

/// A set and the player's progress in it.
struct CardSetData {
    QString BindMessage;
    std::optional<std::vector<std::shared_ptr<Set>>> PendingCardDeck;
    std::vector<Conflict> Conflicts;
    trelm::StaticData StaticData;
    qint64 TimeRemaining = 0;
    int NumTimesCompleted = 0;
    bool PastCutoff = false;
    /// By slot id in decimal.
    engine::OrderedMap<QString, Slot> Slots;
    trelm::UnlockedAccessRule UnlockedAccessRule;

    JSON_FIELDS(BindMessage, PendingCardDeck, Conflicts, StaticData, TimeRemaining, NumTimesCompleted, PastCutoff,
                Slots, UnlockedAccessRule)
};

/// The sets behind one card of a page.
struct DataList {
    std::vector<std::shared_ptr<CardSetData>> dataList;

    JSON_FIELDS(dataList)
};

/// A page of sets.
struct SetBase : iBaseResponseValue {
    std::optional<std::vector<std::shared_ptr<Set>>> CardDeck;
    engine::OrderedMap<QString, DataList> CardSetMap;
    trelm::ResponseData ResponseData;
    int Total = 0;

    /// Initialises the deck's cards, when there is a deck.
    void Init() override;

    JSON_FIELDS(CardDeck, CardSetMap, ResponseData, Total)
};

/// One set, as the set detail reads it.
struct SetDetails : iBaseResponseValue {
    std::shared_ptr<trelm::CardSetData> CardSetData;

    JSON_FIELDS(CardSetData)
};

/// A set's positions in display order, as the screens summarise them.
struct SlotData {
    std::vector<CardSetSlotPosition> Slots;
    int Count = 0;
    int SuggestedOrChecked = 0;
    QString Description;
    QString MainImage;
    std::vector<QString> SuggestedSlotsInstanceIds;

    JSON_FIELDS(Slots, Count, SuggestedOrChecked, Description, MainImage, SuggestedSlotsInstanceIds)
};

/// One set, with anything won by the change just made to it.
struct SetDetailData : iBaseResponseValue {
    std::shared_ptr<CardSetData> cardSetData;
    std::shared_ptr<trelm::SlotData> SlotData;
    trelm::ResponseData ResponseData;
    std::vector<CardAwardItemList> AwardItems;

    /// Initialises the pending cards, when the set came, and the won cards that carry player data.
    void Init() override;

    JSON_FIELDS(cardSetData, SlotData, ResponseData, AwardItems)
};

/// A slot that would take a given card.
struct EligibleCardSet {
    int CardSetId = 0;
    QString CardSetName;
    int SlotId = 0;

    JSON_FIELDS(CardSetId, CardSetName, SlotId)
};

/// The sets that would take a given card.
struct EligibleCardSetsForCard : iBaseResponseValue {
    std::vector<EligibleCardSet> EligibleCardSets;

    JSON_FIELDS(EligibleCardSets)
};

/// A set together with the looks of its card.
struct CardSetDataMap {
    std::shared_ptr<CardSetData> cardSetData;
    std::vector<UIDataList> UiDataList;
    QString Description;
    QString MainImage;

    JSON_FIELDS(cardSetData, UiDataList, Description, MainImage)
};

/// What the set screens hand to each other.
struct SetDetailsScreenData {
    std::shared_ptr<SetDetailData> SlotData;
    std::shared_ptr<trelm::Set> Set;

    JSON_FIELDS(SlotData, Set)
};

} // namespace trelm
