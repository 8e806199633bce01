#pragma once

#include "sandbox/cardteam/world/Club.h"
#include "sandbox/cardteam/world/Filters.h"

#include <deque>

namespace sandbox::cardteam {

/// The rules of the auction house.
namespace rules {
inline constexpr std::int64_t kMinPrice = 100;
inline constexpr std::int64_t kMaxPrice = 5'000'000;
inline constexpr int kMaxAuctions = 20;
inline constexpr int kMaxResults = 99;
inline constexpr int kFeePercent = 10;
inline constexpr int kDurationMinutes[] = {60, 480, 720, 1440};
/// A bid with less than this left puts the clock back to it.
inline constexpr std::chrono::seconds kExtension{30};
/// From each price upwards, the step to the next bid.
inline constexpr std::pair<int, int> kBidSteps[] = {
    {0, 50}, {1'000, 100}, {10'000, 250}, {50'000, 1'000}, {250'000, 5'000}};
} // namespace rules

/// One card on sale, or once on sale.
struct Auction {
    enum class Status { Active, Cancelled, BoughtOut, Expired };

    std::int64_t id = 0;
    Card card;
    std::int64_t sellerId = 0;
    std::int64_t startingBid = 0;
    std::int64_t buyout = 0; ///< 0 for none.
    Time posted;
    Time ends;
    std::int64_t bid = 0;
    std::int64_t bidderId = 0;
    int bids = 0;
    bool followed = false; ///< The club has bid on it.
    Status status = Status::Active;

    std::int64_t NextBid() const;
};

/// The auction house as one club sees it; the other traders are made up.
class Market {
public:
    explicit Market(Club& club);

    /// Closes the auctions whose time is up, and lists new ones in their place.
    void Settle();

    /// Other traders' running auctions, ending soonest first. Items asked for by id are always found on sale.
    std::vector<const Auction*> Browse(const Search& search = {});
    /// The club's own auctions and those it has bid on, running or not, newest first.
    std::vector<const Auction*> Posted() const;
    std::vector<const Auction*> Followed() const;
    /// The running auctions of an item, whoever sells it.
    std::vector<Auction> Offers(const Item& item) const;
    /// The auctions that sold an item. All but Bronze items have a history from before the club came.
    std::vector<Auction> Sales(const Item& item) const;
    Auction* Find(std::int64_t auctionId);
    const Card* FindCard(std::int64_t cardId) const;

    /// What the club can do; each refuses what the rules forbid.
    const Auction& Bid(std::int64_t auctionId, std::int64_t price, bool isBuyout);
    Auction& Post(std::int64_t cardId, int minutes, std::int64_t startingBid, std::int64_t buyout);
    void Cancel(std::int64_t auctionId, std::int64_t cardId);

    /// What another trader can do.
    Auction& List(const Item& item, std::chrono::seconds left);
    void Outbid(std::int64_t auctionId);

private:
    Auction& Open(Auction auction);
    Auction& Running(std::int64_t auctionId);
    void Raise(Auction& auction, std::int64_t bidderId, std::int64_t price);
    void Close(Auction& auction, Auction::Status status);
    void Restock();
    void SeedBids();
    void SeedSales();
    std::vector<const Auction*> NewestFirst(const std::function<bool(const Auction&)>& test) const;

    Club& m_club;
    const Time m_opened = m_club.now;
    std::vector<const Item*> m_stock;
    std::deque<Auction> m_auctions;
};

} // namespace sandbox::cardteam
