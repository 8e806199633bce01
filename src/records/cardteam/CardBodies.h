#pragma once

#include "records/PostBody.h"
#include "records/cardteam/CardSetSlotPosition.h"
#include "records/cardteam/DeckPageSortType.h"
#include "records/cardteam/PlayerSkills.h"

namespace trelm {

/// The id of a `FilterItem`.
struct filterIds {
    int id = 0;

    JSON_FIELDS(id)
};

/// The option chosen in one section of the auction filters.
struct FilterData {
    int Option = 0;
    int Key = 0;

    JSON_FIELDS(Option, Key)
};

/// Searches the auction house by filters.
struct SearchAuctions_PostBody : Base_PostBody {
    std::vector<FilterData> filters;
    QString itemName;

    JSON_FIELDS(filters, itemName)
};

/// Searches the auction house for given items.
struct SearchAuctionsItemId_PostBody : Base_PostBody {
    std::vector<int> itemIds;

    JSON_FIELDS(itemIds)
};

/// Asks for the player's own auctions.
struct GetPostedAuctions_PostBody : Base_PostBody {};

/// Asks for the auctions on which the player has bid.
struct GetAuctionBids_PostBody : Base_PostBody {};

/// Asks for the present state of some auctions.
struct RefreshAuctionDetails_PostBody : Base_PostBody {
    std::vector<qint64> auctionIdList;

    JSON_FIELDS(auctionIdList)
};

/// Asks for the running and recent auctions of an item.
struct GetItemAuctionSales_PostBody : Base_PostBody {
    int itemId = 0;

    JSON_FIELDS(itemId)
};

/// Bids on an auction, or buys it out.
struct BidOnAuction_PostBody : Base_PostBody {
    qint64 auctionId = 0;
    quint32 price = 0;
    bool isBuyout = false;

    JSON_FIELDS(auctionId, price, isBuyout)
};

/// Puts a card up for auction.
struct PostAuction_PostBody : Base_PostBody {
    qint64 ItemInstanceId = 0;
    int AuctionMinutes = 0;
    quint64 StartBid = 0;
    std::optional<quint64> Buyout;

    JSON_FIELDS(JSON_KEY(ItemInstanceId, "itemInstanceId"), JSON_KEY(AuctionMinutes, "auctionMinutes"),
                JSON_KEY(StartBid, "startBid"), JSON_KEY(Buyout, "buyout"))
};

/// Cancels one of the player's auctions.
struct TerminateAuction_PostBody : Base_PostBody {
    qint64 CardInstanceId = 0;
    qint64 AuctionId = 0;

    JSON_FIELDS(JSON_KEY(CardInstanceId, "cardInstanceId"), JSON_KEY(AuctionId, "auctionId"))
};

/// Asks for a page of the binder.
struct GetBinderPage_PostBody : Base_PostBody {
    int count = 15;
    std::vector<filterIds> filterNodeList;
    int offset = 0;
    std::optional<DeckPageSortType> sort = DeckPageSortType::DECKPAGESORTTYPE_OVERALL_DESC;

    JSON_FIELDS(count, filterNodeList, offset, sort)
};

/// Asks for the binder cards that fit a slot of a set, by item ids or by its filter.
struct GetBinderPage_RestrictItemIds_PostBody : Base_PostBody {
    std::optional<std::vector<int>> restrictItemIds;
    std::optional<std::vector<Filter_Node>> filterNodeList;
    int count = 99;

    JSON_FIELDS(restrictItemIds, filterNodeList, count)
};

/// Asks for the cards that could play a position.
struct GetEligiblePlayerPage_PostBody : Base_PostBody {
    int count = 200;
    DeckPageSortType sort = DeckPageSortType::DECKPAGESORTTYPE_OVERALL_DESC;
    int strictness = 1;
    int position = 1;
    qint64 omitInstanceId = 0;

    JSON_FIELDS(count, sort, strictness, position, omitInstanceId)
};

/// Asks for the statistics of some cards.
struct GetStatsServiceStatData_PostBody : Base_PostBody {
    std::vector<qint64> entityIds;
    int pageNumber = 1;

    JSON_FIELDS(entityIds, pageNumber)
};

/// Places a card in the depth chart.
struct SetPlayerToDepthChart_PostBody : Base_PostBody {
    qint64 playerInstanceId = 0;
    int depth = 0;
    int position = 0;
    bool isPreview = false;
    int assignmentType = 0;

    JSON_FIELDS(playerInstanceId, depth, position, isPreview, assignmentType)
};

/// Opens a pack.
struct OpenPacks_PostBody : Base_PostBody {
    qint64 cardInstanceId = 0;

    JSON_FIELDS(cardInstanceId)
};

/// Picks from a draft pack's round.
struct MakeDraftPackPicks_PostBody : Base_PostBody {
    qint64 cardInstanceID = 0;
    std::vector<int> pickList;

    JSON_FIELDS(cardInstanceID, pickList)
};

/// Which page of sets is wanted.
struct DeckPageRequestData {
    int offset = 0;
    int count = 15;
    std::vector<filterIds> filterNodeList;
    DeckPageSortType sort = DeckPageSortType::DECKPAGESORTTYPE_ACQUISITION_TIME_DESC;
    QString itemName;

    JSON_FIELDS(offset, count, filterNodeList, sort, itemName)
};

/// Asks for a page of sets.
struct GetCardSetsPage_PostBody : Base_PostBody {
    DeckPageRequestData deckPageRequestData;

    JSON_FIELDS(deckPageRequestData)
};

/// Asks for one set.
struct CardSetData_PostBody : Base_PostBody {
    qint64 cardSetId = 0;

    JSON_FIELDS(cardSetId)
};

/// Asks which sets would take a card.
struct GetEligibleCardSetsForCard_PostBody : Base_PostBody {
    qint64 CardInstanceId = 0;

    JSON_FIELDS(JSON_KEY(CardInstanceId, "cardInstanceId"))
};

/// The cards that go into, or come out of, one slot of a set.
struct CardPostData {
    int CardCount = 0;
    std::vector<CardSetSlotPosition> CardSetSlotPositions;
    int SlotId = 0;
    bool HasEligibleCards = false;
    bool IsWildcardSlot = false;

    JSON_FIELDS(JSON_KEY(CardCount, "cardCount"), JSON_KEY(CardSetSlotPositions, "cardSetSlotPositions"),
                JSON_KEY(SlotId, "slotId"), JSON_KEY(HasEligibleCards, "hasEligibleCards"),
                JSON_KEY(IsWildcardSlot, "isWildcardSlot"))
};

/// Adds cards to a set, by slot id in decimal.
struct AddItemsToCardSet_PostBody : Base_PostBody {
    int CardSetId = 0;
    engine::OrderedMap<QString, CardPostData> ItemsToAdd;
    bool AutoComplete = false;

    JSON_FIELDS(JSON_KEY(CardSetId, "cardSetId"), JSON_KEY(ItemsToAdd, "itemsToAdd"),
                JSON_KEY(AutoComplete, "autoComplete"))
};

/// Takes cards out of a set, by slot id in decimal.
struct RemoveItemsFromCardSet_PostBody : Base_PostBody {
    int CardSetId = 0;
    engine::OrderedMap<QString, CardPostData> ItemsToRemove;

    JSON_FIELDS(JSON_KEY(CardSetId, "cardSetId"), JSON_KEY(ItemsToRemove, "itemsToRemove"))
};

} // namespace trelm
