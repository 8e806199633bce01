/*
 * Sends the card detail's requests together and hands the result on in one piece. Start makes a
 * fresh Record; each reply stores its part there, raises its flag and calls Join, which goes on
 * once all four flags are up. Replies hold the Record weakly, so replacing or resetting m_record
 * makes late ones fall away. Parts that an entry does not need have their flag raised in Start
 * without a request. The statistics are also passed on by themselves before Join is tried.
 */
#include "cardteam/detail/PlayerDetailLoad.h"

#include "cardteam/list/CardTeamGateway.h"
#include "records/cardteam/CardBodies.h"

namespace trelm {

struct PlayerDetailLoad::Record {
    EStateKey entryKey = EStateKey::None;
    int index = -1;
    std::shared_ptr<AuctionDetail> auctionDetail;
    OnJoined onJoined;
    OnError onError;

    // The flags, not the pointers below, tell what has been answered: a reply can be null and
    // still count.
    bool fetchedRefreshAuctionDetails = false;
    bool fetchedItemAuctionSale = false;
    bool fetchedEligiblePlayerPage = false;
    bool fetchedItemStats = false;
    // Filled for an entry from the binder, while updatedAuctionDetail is filled for one from the
    // auction hub, so at most one of the two is set.
    std::shared_ptr<AuctionData> myPostedAuctions;
    std::shared_ptr<AuctionDetail> updatedAuctionDetail;
    std::shared_ptr<ItemAuctionSale> itemAuctionSale;
    std::shared_ptr<EligiblePlayerPage> eligiblePlayerPage;
};

namespace {

using Api = NetworkConfig::NetworkAPIs;

/// Runs the step only while the record is still the entry's.
template <typename T, typename Step>
std::function<void(std::shared_ptr<T>)> While(const std::weak_ptr<PlayerDetailLoad::Record>& weak, Step step)
{
    // Locking keeps the record alive for the whole step, even if a callback inside it cancels or
    // restarts the load.
    return [weak, step](std::shared_ptr<T> reply) {
        if (const auto record = weak.lock())
            step(*record, std::move(reply));
    };
}

} // namespace

// The auction and its card must be set, since both are dereferenced without a check. Calling again
// drops the earlier entry, as its Record loses its owner.
void PlayerDetailLoad::Start(EStateKey entryKey, int index, std::shared_ptr<AuctionDetail> auction, OnStats onStats,
                             OnJoined onJoined, OnError onError)
{
    m_record = std::make_shared<Record>();
    Record& record = *m_record;
    record.entryKey = entryKey;
    record.index = index;
    record.auctionDetail = std::move(auction);
    record.onJoined = std::move(onJoined);
    record.onError = std::move(onError);
    const std::weak_ptr<Record> weak = m_record;
    // Each failing request reports by itself, so one entry can call onError more than once.
    const auto failed = [weak](const NetworkError& error) {
        if (const auto current = weak.lock(); current && current->onError)
            current->onError(error);
    };
    const PlayerCard& card = *record.auctionDetail->Card;

    // Both kinds of entry share one flag, because an entry sends at most one auction request.
    if (entryKey == EStateKey::BinderBrowse) {
        CardTeamGateway<AuctionData>::Post(Api::getPostedAuctions, GetPostedAuctions_PostBody{},
                                           While<AuctionData>(weak,
                                                              [](Record& current, std::shared_ptr<AuctionData> reply) {
                                                                  current.myPostedAuctions = std::move(reply);
                                                                  current.fetchedRefreshAuctionDetails = true;
                                                                  Join(current);
                                                              }),
                                           failed);
    } else if (entryKey == EStateKey::AuctionHubBrowse) {
        RefreshAuctionDetails_PostBody body;
        body.auctionIdList = {record.auctionDetail->AuctionId};
        CardTeamGateway<AuctionData>::Post(Api::refreshAuctionDetails, body,
                                           While<AuctionData>(weak,
                                                              [](Record& current, std::shared_ptr<AuctionData> reply) {
                                                                  // Without a detail in the reply the pointer stays
                                                                  // null, and Join falls back to the auction of the
                                                                  // entry.
                                                                  if (reply && !reply->Details.empty())
                                                                      current.updatedAuctionDetail =
                                                                          reply->Details.front();
                                                                  current.fetchedRefreshAuctionDetails = true;
                                                                  Join(current);
                                                              }),
                                           failed);
    } else {
        record.fetchedRefreshAuctionDetails = true;
    }

    GetItemAuctionSales_PostBody sales;
    // Sales are asked for by item, so they can cover other copies too; the statistics below go by
    // the single copy.
    sales.itemId = card.CardId;
    CardTeamGateway<ItemAuctionSale>::Post(
        Api::getItemAuctionSales, sales,
        While<ItemAuctionSale>(weak,
                               [](Record& current, std::shared_ptr<ItemAuctionSale> reply) {
                                   current.itemAuctionSale = std::move(reply);
                                   current.fetchedItemAuctionSale = true;
                                   Join(current);
                               }),
        failed);

    // Only players and coaches have a place in the line-up.
    if (quint32(card.Type) > 1 || !card.CardData.Value) {
        // A negative type ends here as well: cast to quint32, -1 becomes 4294967295, which is
        // above 1.
        record.fetchedEligiblePlayerPage = true;
    } else {
        GetEligiblePlayerPage_PostBody eligible;
        eligible.position = card.CardData.Value->Position;
        eligible.omitInstanceId = card.CardInstanceId;
        CardTeamGateway<EligiblePlayerPage>::Post(
            Api::getEligiblePlayerPage, eligible,
            While<EligiblePlayerPage>(weak,
                                      [](Record& current, std::shared_ptr<EligiblePlayerPage> reply) {
                                          current.eligiblePlayerPage = std::move(reply);
                                          current.fetchedEligiblePlayerPage = true;
                                          Join(current);
                                      }),
            failed);
    }

    GetStatsServiceStatData_PostBody stats;
    stats.entityIds = {card.CardInstanceId};
    // Copied, because card refers into the record and the reply may come after Start has returned.
    const qint64 instanceId = card.CardInstanceId;
    CardTeamGateway<ItemStats>::Post(
        Api::getStatsServiceStatData, stats,
        While<ItemStats>(weak,
                         [instanceId, onStats](Record& current, std::shared_ptr<ItemStats> reply) {
                             current.fetchedItemStats = true;
                             // Points into the reply, so a receiver that needs the list later must
                             // copy it. Null means no entry for this copy, and onStats is still
                             // called with it.
                             const PlayerStatsList* list =
                                 reply ? reply->EntityIdToPlayerStatListMap.Find(instanceId) : nullptr;
                             if (onStats)
                                 onStats(list);
                             Join(current);
                         }),
        failed);
}

void PlayerDetailLoad::Join(Record& record)
{
    if (!record.fetchedRefreshAuctionDetails || !record.fetchedItemAuctionSale || !record.fetchedEligiblePlayerPage ||
        !record.fetchedItemStats)
        return;
    Joined joined;
    joined.index = record.index;
    joined.entryKey = record.entryKey;
    // Never null, so the loop below can read it without a check.
    joined.sales = record.itemAuctionSale ? record.itemAuctionSale : std::make_shared<ItemAuctionSale>();
    joined.eligiblePlayers = record.eligiblePlayerPage;
    const qint64 shown = record.auctionDetail->Card->CardInstanceId;
    if (record.myPostedAuctions) {
        // Of two listed copies of one item, the auction of the copy shown.
        for (const ActiveAuction& active : joined.sales->ActiveAuctions) {
            // Suppose auctions 5 and 6 sell copies 71 and 72 of one item and 72 is shown. Active
            // sale 5 meets posted auction 5, but its card is 71, so it is passed over; sale 6 then
            // gives auction 6.
            for (const auto& posted : record.myPostedAuctions->Details) {
                if (posted && posted->AuctionId == active.AuctionId && posted->Card &&
                    posted->Card->CardInstanceId == shown) {
                    joined.myPostedAuction = posted;
                    break;
                }
            }
        }
    }
    if (record.updatedAuctionDetail) {
        // The gateway's copy does not say which list the tile came from.
        record.updatedAuctionDetail->auctionType = record.auctionDetail->auctionType;
        if (!record.updatedAuctionDetail->Card)
            record.updatedAuctionDetail->Card = record.auctionDetail->Card;
    }
    joined.auction = record.updatedAuctionDetail ? record.updatedAuctionDetail : record.auctionDetail;
    // The join runs once: the record has served its entry.
    const OnJoined onJoined = record.onJoined;
    // The local copy can still be called after the record's own is cleared.
    record.onJoined = nullptr;
    if (onJoined)
        onJoined(joined);
}

} // namespace trelm
