#pragma once

#include "records/cardteam/Countdown.h"
#include "records/cardteam/Packs.h"

namespace trelm {

/// Whether an auction still runs, or how it ended.
NAMED_ENUM(AuctionStatus, AUCTIONSTATUS_ACTIVE, AUCTIONSTATUS_CANCELLED, AUCTIONSTATUS_BUYOUT, AUCTIONSTATUS_EXPIRED);

/// The list in which an auction is shown.
NAMED_ENUM(AuctionType, Browse, MyAuctions, MyBids);

/// One auction, counting down. Lists, tiles and the card detail all share the one object.
struct AuctionDetail : Countdown {
    qint64 AuctionId = 0;
    quint32 BuyoutPrice = 0;
    qint64 BuyerId = 0;
    std::shared_ptr<PlayerCard> Card;
    quint32 CurrentBid = 0;
    qint64 SecondsRemaining = 0;
    quint32 MedianAuctionPrice = 0;
    quint32 MaxListingPrice = 0;
    quint32 MinListingPrice = 0;
    quint32 NextBid = 0;
    int NumberOfBids = 0;
    qint64 PostingTime = 0;
    qint64 SellerId = 0;
    trelm::AuctionStatus AuctionStatus{};
    /// Written by the list that shows the auction.
    AuctionType auctionType{};

    void UpdateAuctionTime(int seconds) override;

    JSON_FIELDS(AuctionId, BuyoutPrice, BuyerId, Card, CurrentBid, SecondsRemaining, MedianAuctionPrice,
                MaxListingPrice, MinListingPrice, NextBid, NumberOfBids, PostingTime, SellerId, AuctionStatus,
                auctionType)
};

/// The auctions of a search, of the player, of their bids or of a refresh.
struct AuctionData : iBaseResponseValue {
    std::optional<trelm::ResponseData> ResponseData;
    std::vector<std::shared_ptr<AuctionDetail>> Details;

    /// Takes the reply's age off every countdown and initialises the cards.
    void Init() override;

    JSON_FIELDS(ResponseData, Details)
};

/// The prices of one auction of an item.
struct ActiveAuction {
    qint64 AuctionId = 0;
    double BuyoutPrice = 0;
    double CurrentBid = 0;
    /// Negative for a past sale.
    qint64 SecondsRemaining = 0;
    int NumberOfBids = 0;
    double StartingBid = 0;
    qint64 SellerId = 0;

    JSON_FIELDS(AuctionId, BuyoutPrice, CurrentBid, SecondsRemaining, NumberOfBids, StartingBid, SellerId)
};

/// The running and the recent auctions of one item; the running ones count down.
struct ItemAuctionSale : iBaseResponseValue, Countdown {
    std::vector<ActiveAuction> ActiveAuctions;
    std::vector<ActiveAuction> RecentAuctions;
    std::optional<trelm::ResponseData> ResponseData;

    void Init() override;
    void UpdateAuctionTime(int seconds) override;

    JSON_FIELDS(ActiveAuctions, RecentAuctions, ResponseData)
};

/// The answer to a bid or a buy-out.
struct BidOnAuction : iBaseResponseValue {
    std::vector<trelm::CardAwardItemList> CardAwardItemList;
    /// A reply without it tells nothing of the bid.
    std::optional<trelm::ResponseData> ResponseData;

    void Init() override;

    JSON_FIELDS(CardAwardItemList, ResponseData)
};

/// The answer to posting an auction.
struct PostAuction : iBaseResponseValue {
    /// A reply without it tells nothing of the posting.
    std::optional<trelm::ResponseData> ResponseData;

    JSON_FIELDS(ResponseData)
};

/// The answer to cancelling an auction.
struct TerminateAuctionData : iBaseResponseValue {
    /// A reply without it tells nothing of the cancel.
    std::optional<trelm::ResponseData> ResponseData;

    JSON_FIELDS(ResponseData)
};

} // namespace trelm
