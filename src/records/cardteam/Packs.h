#pragma once

#include "records/cardteam/PlayerCard.h"

namespace trelm {

/// How far the picks of a draft pack have come.
NAMED_ENUM(DraftPackStatus, DRAFTPACKSTATE_DRAFTING, DRAFTPACKSTATE_INVALID, DRAFTPACKSTATE_COMPLETED);

/// One round of a draft pack: the cards on offer and how many may be picked.
struct DraftPackInfo {
    std::vector<std::shared_ptr<PlayerCard>> availableCards;
    int currentRound = 0;
    int cardId = 0;
    int draftCardPackId = 0;
    qint64 cardInstanceId = 0;
    int maxRounds = 0;
    int numUserPicksAllowed = 0;
    QString state;

    // Not on the wire.
    DraftPackStatus stateEnum{};

    /// Sets `stateEnum`. Throws for a state that it does not know.
    void Init();

    JSON_FIELDS(availableCards, currentRound, cardId, draftCardPackId, cardInstanceId, maxRounds, numUserPicksAllowed,
                state)
};

/// One group of cards won.
struct CardAwardItemList {
    std::vector<std::shared_ptr<PlayerCard>> cards;
    std::shared_ptr<DraftPackInfo> draftPackInfo;
    int nestedCardPackId = 0;
    QString title;

    JSON_FIELDS(cards, draftPackInfo, nestedCardPackId, title)
};

/// The player's unopened packs.
struct MyPacks : iBaseResponseValue {
    ResponseData responseData;
    std::vector<std::shared_ptr<PackCard>> packs;

    void Init() override { InitCards(packs); }

    JSON_FIELDS(responseData, packs)
};

/// What a pack held.
struct OpenPackResponse : iBaseResponseValue {
    std::vector<CardAwardItemList> cardAwardItemList;
    ResponseData responseData;

    void Init() override;

    JSON_FIELDS(cardAwardItemList, responseData)
};

/// What a draft round's picks won, and the next round.
struct DraftPackPickResponse : iBaseResponseValue {
    std::vector<CardAwardItemList> cardAwardItemList;
    std::shared_ptr<DraftPackInfo> nextRound;
    ResponseData responseData;

    void Init() override;

    JSON_FIELDS(cardAwardItemList, nextRound, responseData)
};

/// Initialises the cards won and the cards that a draft pack offers.
void InitAwards(const std::vector<CardAwardItemList>& awards);

} // namespace trelm
