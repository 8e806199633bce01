/*
 * Answers the auction requests of the client: each handler reads its arguments from the payload,
 * calls the market, and turns the result into Json. Listings share AuctionRecord through Details,
 * while the price history of an item uses the shorter SaleRecord. Required fields are read with
 * at, which throws when a key is absent, so a malformed request stops before the market is called.
 */
#include "sandbox/cardteam/wire/Wire.h"

namespace sandbox::cardteam::replies {
namespace {

constexpr const char* kStatusNames[] = {"AUCTIONSTATUS_ACTIVE", "AUCTIONSTATUS_CANCELLED", "AUCTIONSTATUS_BUYOUT",
                                        "AUCTIONSTATUS_EXPIRED"};

/// Negative for one that has ended.
std::int64_t SecondsLeft(const Club& club, const Auction& auction)
{
    // Rounds up, so 0.2 seconds left still reads as 1 and a running auction does not show 0 early.
    // An auction that ended 0.4 seconds ago gives 0, not a negative number.
    return std::chrono::ceil<std::chrono::seconds>(auction.ends - club.now).count();
}

Json AuctionRecord(const Club& club, const Auction& auction)
{
    Json record = RecordOf("auctionId", auction.id);
    Put(record, "auctionStatus", kStatusNames[static_cast<int>(auction.status)]);
    Put(record, "sellerId", auction.sellerId);
    Put(record, "buyerId", auction.bidderId);
    Put(record, "buyoutPrice", auction.buyout);
    // Before the first bid the starting price stands in, so a listing does not show a current bid
    // below it.
    Put(record, "currentBid", std::max(auction.bid, auction.startingBid));
    Put(record, "nextBid", auction.NextBid());
    Put(record, "numberOfBids", auction.bids);
    Put(record, "secondsRemaining", std::max<std::int64_t>(0, SecondsLeft(club, auction)));
    Put(record, "postingTime", Seconds(auction.posted));
    Put(record, "medianAuctionPrice", auction.card.item->Value());
    Put(record, "minListingPrice", rules::kMinPrice);
    Put(record, "maxListingPrice", rules::kMaxPrice);
    Put(record, "card", CardRecord(club, auction.card));
    return record;
}

Json Details(const Club& club, const std::vector<const Auction*>& auctions)
{
    return RecordOf("details", ListOf(auctions, [&](const Auction* auction) { return AuctionRecord(club, *auction); }));
}

Json SaleRecord(const Club& club, const Auction& auction)
{
    // An expired auction reports a buyout of 0. One that is not active also gets at most -1
    // second, so a buyout with 300 seconds to run, or an end less than a second ago, still reads
    // as over.
    const bool buyoutCounts = auction.status != Auction::Status::Expired;
    return {{"auctionId", auction.id},
            {"sellerId", auction.sellerId},
            {"startingBid", auction.startingBid},
            {"currentBid", auction.bid},
            {"buyoutPrice", buyoutCounts ? auction.buyout : 0},
            {"numberOfBids", auction.bids},
            {"secondsRemaining", auction.status == Auction::Status::Active
                                     ? SecondsLeft(club, auction)
                                     : std::min<std::int64_t>(-1, SecondsLeft(club, auction))}};
}

} // namespace

Json SearchAuctions(CardTeam& team, const Json& payload)
{
    Search search{.name = payload.value("itemName", ""), .itemIds = ListAt(payload, "itemIds")};
    for (const Json& filter : ListAt(payload, "filters")) {
        // An option counts only under the key of its own section.
        const auto known = std::ranges::find(Filters(), filter.at("Option").get<int>(), &Filter::id);
        // Keys count from 1 and groups from 0, so an option of group 2 needs key 3. The check
        // against end comes first because known may not be dereferenced otherwise. A mismatch is
        // kept as 0 instead of dropped, so the search still holds one entry per filter sent.
        const bool valid = known != Filters().end() && filter.at("Key") == static_cast<int>(known->group) + 1;
        search.filters.push_back(valid ? known->id : 0);
    }
    return Details(team.club, team.market.Browse(search));
}

Json PostedAuctions(CardTeam& team, const Json&)
{
    return Details(team.club, team.market.Posted());
}

Json FollowedAuctions(CardTeam& team, const Json&)
{
    return Details(team.club, team.market.Followed());
}

Json RefreshAuctions(CardTeam& team, const Json& payload)
{
    std::vector<const Auction*> found;
    // Ids the market does not find are skipped, so the reply can be shorter than the request; the
    // rest keep the order asked for.
    for (const std::int64_t id : payload.at("auctionIdList")) {
        if (const Auction* auction = team.market.Find(id))
            found.push_back(auction);
    }
    return Details(team.club, found);
}

Json ItemSales(CardTeam& team, const Json& payload)
{
    const Item* item = FindItem(payload.at("itemId"));
    if (!item)
        throw Refusal{"There is no such item."};

    const auto write = [&](const Auction& auction) { return SaleRecord(team.club, auction); };
    Json record = RecordOf("activeAuctions", ListOf(team.market.Offers(*item), write));
    Put(record, "recentAuctions", ListOf(team.market.Sales(*item), write));
    return record;
}

Json Bid(CardTeam& team, const Json& payload)
{
    const Auction& auction = team.market.Bid(payload.at("auctionId"), payload.at("price"), payload.at("isBuyout"));
    Opening bought;
    // Only a bid that ends the auction by buyout yields a card, so the status is read after the
    // market has handled the bid. An ordinary bid returns an empty award list.
    if (auction.status == Auction::Status::BoughtOut)
        bought.awards.push_back({"Auction", {team.club.Owned(auction.card.id)}});
    return RecordOf("cardAwardItemList", AwardRecords(team.club, bought));
}

Json PostAuction(CardTeam& team, const Json& payload)
{
    // A price too large for the market must not wrap round into a small one.
    const auto price = [&](const char* key) {
        const Json& value = payload.at(key);
        // Null means no price and becomes 0. Anything above the limit becomes kMaxPrice + 1, which
        // is still too high; 4294967297 cut to 32 bits would instead turn into 1.
        return value.is_null() ? 0 : std::min<std::uint64_t>(value.get<std::uint64_t>(), rules::kMaxPrice + 1);
    };
    team.market.Post(payload.at("itemInstanceId"), payload.at("auctionMinutes"), price("startBid"), price("buyout"));
    return Json::object();
}

Json CancelAuction(CardTeam& team, const Json& payload)
{
    team.market.Cancel(payload.at("auctionId"), payload.at("cardInstanceId"));
    return Json::object();
}

} // namespace sandbox::cardteam::replies
