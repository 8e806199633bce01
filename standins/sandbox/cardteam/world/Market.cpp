/*
 * Plays a whole auction house for one club, with random numbers standing in for the other traders.
 * Auctions are added to one deque and stay there after they end, so ids can follow from its size
 * and references to auctions hold while more are added. Each new price goes through Raise and each
 * ending through Close; between them they move the club's coins and cards. Nothing here watches
 * the clock: an auction past its end stays Active until Settle runs, so Settle has to come before
 * a look at what is running.
 */
#include "sandbox/cardteam/world/Market.h"

#include <algorithm>

namespace sandbox::cardteam {
namespace {

using namespace std::chrono_literals;
using enum Auction::Status;

constexpr int kPastSales = 12;
// Restock tops up to this many running auctions, and the club's own count towards it.
constexpr int kListings = 150;
constexpr int kListingsOfAWantedItem = 3;

std::int64_t Share(const Item& item, int percent)
{
    // Rounds down to a multiple of 50 and never goes below the lowest price: a value of 1,230 at
    // 70 percent is 861, which becomes 850. Widening the value first keeps the product in 64 bits.
    return std::max(rules::kMinPrice, std::int64_t{item.Value()} * percent / 100 / 50 * 50);
}

std::int64_t Trader(Dice& dice)
{
    return 7'700'000 + dice.Between(1, 9999);
}

} // namespace

std::int64_t Auction::NextBid() const
{
    // The table rises, so the last row that the bid reaches decides the step. A bid of 12,000
    // passes the rows for 0, 1,000 and 10,000 and ends with 250, making the next bid 12,250.
    int step = 0;
    for (const auto& [from, increment] : rules::kBidSteps) {
        if (bid >= from)
            step = increment;
    }
    // Without a bid yet, the starting bid itself is enough.
    return bids == 0 ? startingBid : bid + step;
}

Market::Market(Club& club) : m_club(club)
{
    // Better cards change hands more often.
    for (const Item* item : ItemsOf({}))
        m_stock.insert(m_stock.end(), item->type == ItemType::Player && item->tier >= Tier::Ruby ? 4 : 1, item);

    // Seeding goes through the real bidding and selling code, which takes and pays coins. The
    // balance is put back afterwards, so that made-up history costs and earns the club nothing.
    const std::int64_t coins = club.coins;
    // Nine minutes is less than Restock or Browse ever gives a listing, so at first this one leads
    // an unfiltered search.
    Auction& first = List(*club.dice.Pick(ItemsOf({"WR", "Ruby"})), 9min);
    first.buyout = Share(*first.card.item, 120);
    SeedBids();
    SeedSales();
    club.coins = coins;
}

void Market::SeedBids()
{
    const std::vector<const Item*> choices = ItemsOf({"Player", "Ruby"});
    // Hours until the end, and whether another trader beats the club. The two negative rows become
    // a lost auction and a won one once SeedSales settles them.
    for (const auto& [left, outbid] : {std::pair{-26h, true}, {-5h, false}, {7h, false}, {3h, true}, {2h, false}}) {
        Auction& auction = List(*m_club.dice.Pick(choices), 1h);
        auction.buyout = Share(*auction.card.item, 150);
        Bid(auction.id, auction.NextBid(), false);
        if (outbid)
            Outbid(auction.id);
        // Set only after the bidding, because Raise moves an end that is past or near to 30
        // seconds from now. The start is then backdated to match: an auction with 7 hours left was
        // posted 5 hours ago.
        auction.ends = m_club.now + left;
        auction.posted = auction.ends - 12h;
    }
}

void Market::SeedSales()
{
    // Four of these cards are used up below, so the club must own at least four spare Gold players
    // when the market is made.
    std::vector<const Card*> spare = m_club.Binder();
    std::erase_if(spare, [&](const Card* card) {
        return !m_club.IsSpare(*card) || card->item->type != ItemType::Player || card->item->tier != Tier::Gold;
    });
    // Hours until the end, and the number of bids from other traders. Of the two that are already
    // over, the one without bids brings its card back and the one with three sells it.
    for (const auto& [left, bids] : {std::pair{-30h, 0}, {-9h, 3}, {4h, 2}, {11h, 0}}) {
        const Card& card = *spare.back();
        spare.pop_back();
        Auction& auction = Post(card.id, 720, Share(*card.item, 70), Share(*card.item, 130));
        for (int i = 0; i < bids; ++i)
            Outbid(auction.id);
        auction.ends = m_club.now + left;
        auction.posted = auction.ends - 12h;
    }
    // Closes the seeded auctions that lie in the past, those of SeedBids included, and fills the
    // market for the first time.
    Settle();
}

void Market::Settle()
{
    for (Auction& auction : m_auctions) {
        // Time running out gives Expired even when there are bids, so this status alone does not
        // mean unsold.
        if (auction.status == Active && auction.ends <= m_club.now)
            Close(auction, Expired);
    }
    Restock();
}

void Market::Restock()
{
    Dice& dice = m_club.dice;
    for (auto count = std::ranges::count(m_auctions, Active, &Auction::status); count < kListings; ++count) {
        // In seconds: from 12 minutes up to one hour for some, up to 22 hours for the rest.
        const std::chrono::seconds left(dice.Between(12 * 60, dice.Chance(12) ? 3600 : 22 * 3600));
        Auction& auction = List(*dice.Pick(m_stock), left);
        if (dice.Chance(12))
            auction.buyout = 0;
        // A draw of -2, -1 or 0 leaves the auction without bids. Stopping below 90 percent of the
        // value keeps each bid under the buyout, which List sets at 105 percent or more, so no
        // auction closes here and the count stays right.
        for (int bids = dice.Between(-2, 5); bids > 0 && auction.NextBid() < Share(*auction.card.item, 90); --bids)
            Raise(auction, Trader(dice), auction.NextBid());
    }
}

Auction& Market::Open(Auction auction)
{
    // Unique only as long as no auction is removed: the first gets kHugeId, the second kHugeId +
    // 2, and so on.
    auction.id = kHugeId + 2 * std::ssize(m_auctions);
    auction.card.place = Card::Place::Auction;
    return m_auctions.emplace_back(auction);
}

Auction& Market::List(const Item& item, std::chrono::seconds left)
{
    Dice& dice = m_club.dice;
    // The dice are rolled in the order of the fields, so moving a field changes what later rolls
    // give. The ranges keep the buyout from falling below the starting bid.
    return Open({.card = m_club.Mint(item),
                 .sellerId = Trader(dice),
                 .startingBid = Share(item, dice.Between(55, 80)),
                 .buyout = Share(item, dice.Between(105, 140)),
                 .posted = m_club.now - std::chrono::minutes(dice.Between(1, 120)),
                 .ends = m_club.now + left});
}

std::vector<const Auction*> Market::Browse(const Search& search)
{
    std::vector<const Auction*> found = NewestFirst([&](const Auction& auction) {
        return auction.status == Active && auction.sellerId != m_club.owner.id && search.Finds(*auction.card.item);
    });
    if (!search.itemIds.empty()) {
        // Empty when no item has such an id or the other filters rule it out; the loop then has
        // nothing to list and must not start.
        const auto wanted = ItemsWhere([&](const Item& item) { return search.Finds(item); });
        while (!wanted.empty() && std::ssize(found) < kListingsOfAWantedItem)
            found.push_back(&List(*m_club.dice.Pick(wanted), std::chrono::minutes(m_club.dice.Between(15, 600))));
    }
    // Sorted before the cut, so that the auctions dropped are those with the most time left. Those
    // listed just above also find their place here.
    std::ranges::stable_sort(found, {}, &Auction::ends);
    // The minimum matters: resizing to a larger number would pad the result with null pointers.
    found.resize(std::min<std::size_t>(found.size(), rules::kMaxResults));
    return found;
}

std::vector<const Auction*> Market::NewestFirst(const std::function<bool(const Auction&)>& test) const
{
    std::vector<const Auction*> found;
    // Newest means added last, not latest by its posted time, which seeding and List set back.
    for (auto auction = m_auctions.rbegin(); auction != m_auctions.rend(); ++auction) {
        if (test(*auction))
            found.push_back(&*auction);
    }
    return found;
}

std::vector<const Auction*> Market::Posted() const
{
    return NewestFirst([&](const Auction& auction) { return auction.sellerId == m_club.owner.id; });
}

std::vector<const Auction*> Market::Followed() const
{
    return NewestFirst(&Auction::followed);
}

std::vector<Auction> Market::Offers(const Item& item) const
{
    std::vector<Auction> offers;
    std::ranges::copy_if(m_auctions, std::back_inserter(offers), [&](const Auction& auction) {
        // Items are compared by address, so the caller must pass the shared item and not a copy.
        // The club's own auctions are included, unlike in Browse.
        return auction.card.item == &item && auction.status == Active;
    });
    return offers;
}

std::vector<Auction> Market::Sales(const Item& item) const
{
    std::vector<Auction> sales;
    std::ranges::copy_if(m_auctions, std::back_inserter(sales), [&](const Auction& auction) {
        // Bids tell a sale from an auction that ran out unsold, since both may be Expired.
        return auction.card.item == &item && auction.status != Active && auction.bids > 0;
    });

    // Dice made from the item's id, so that the history does not use up rolls of the club's dice.
    // Times count back from when the market opened and so do not drift with the clock.
    Dice dice(item.id, 1);
    Time ended = m_opened;
    for (int i = 0, percent = 100; item.tier != Tier::Bronze && i < kPastSales; ++i) {
        // Gaps may widen with age: at most 30 minutes before the first sale, at most 690 before
        // the twelfth.
        ended -= std::chrono::minutes(dice.Between(10, 30 + 60 * i));
        // Each price moves at most 8 points from the one before it, within 70 to 130 percent of
        // the value.
        percent = std::clamp(percent + dice.Between(-8, 8), 70, 130);
        const std::int64_t price = Share(item, percent);
        // Item 4321 gets ids 432100 to 432111; fewer than 100 sales per item keep them from
        // clashing with another item's. No card is filled in, so callers must take the item from
        // their own request.
        sales.push_back({.id = item.id * 100 + i,
                         .sellerId = Trader(dice),
                         .startingBid = Share(item, 60),
                         .buyout = price,
                         .ends = ended,
                         .bid = price,
                         .bids = dice.Between(1, 9),
                         .status = dice.OneIn(3) ? Expired : BoughtOut});
    }
    return sales;
}

const Card* Market::FindCard(std::int64_t cardId) const
{
    const auto found = std::ranges::find(m_auctions, cardId, [](const Auction& auction) { return auction.card.id; });
    return found == m_auctions.end() ? nullptr : &found->card;
}

Auction* Market::Find(std::int64_t auctionId)
{
    const auto found = std::ranges::find(m_auctions, auctionId, &Auction::id);
    return found == m_auctions.end() ? nullptr : &*found;
}

Auction& Market::Running(std::int64_t auctionId)
{
    Auction* auction = Find(auctionId);
    // Unknown ids and ended auctions are refused alike.
    if (!auction || auction->status != Active)
        throw Refusal{"That auction has ended."};
    return *auction;
}

const Auction& Market::Bid(std::int64_t auctionId, std::int64_t price, bool isBuyout)
{
    Auction& auction = Running(auctionId);
    const std::int64_t me = m_club.owner.id;
    if (auction.sellerId == me)
        throw Refusal{"You cannot bid on your own auction."};
    // Without the test for 0, a price of 0 would match an auction that has no buyout.
    if (isBuyout && (auction.buyout == 0 || price != auction.buyout))
        throw Refusal{"That item cannot be bought at this price."};
    // The highest bidder may still buy the item outright.
    if (!isBuyout && auction.bidderId == me)
        throw Refusal{"You are already the highest bidder."};
    if (!isBuyout && price < auction.NextBid())
        throw Refusal{"You were outbid. Refresh the auction and try again."};

    Raise(auction, me, price);
    return auction;
}

void Market::Outbid(std::int64_t auctionId)
{
    Auction& auction = Running(auctionId);
    Raise(auction, Trader(m_club.dice), auction.NextBid());
}

/// The club's coins are held from its bid until another beats it.
void Market::Raise(Auction& auction, std::int64_t bidderId, std::int64_t price)
{
    const std::int64_t me = m_club.owner.id;
    const bool buysOut = auction.buyout != 0 && price >= auction.buyout;
    if (buysOut)
        price = auction.buyout;
    // Takes only the difference: with 1,000 held, a buyout at 1,500 costs the club 500 more, and a
    // rival's bid gives the 1,000 back. This has to read the old bid and bidder before they are
    // overwritten below.
    m_club.Spend((bidderId == me ? price : 0) - (auction.bidderId == me ? auction.bid : 0));

    auction.bid = price;
    auction.bidderId = bidderId;
    ++auction.bids;
    auction.followed |= bidderId == me;
    // With 12 seconds left the end moves to 30 seconds from now; with 5 minutes left it stays.
    auction.ends = std::max(auction.ends, m_club.now + rules::kExtension);
    if (buysOut)
        Close(auction, BoughtOut);
}

void Market::Close(Auction& auction, Auction::Status status)
{
    auction.status = status;
    // An auction that ran out keeps its own end, however late Settle runs; one bought out or
    // cancelled ends now.
    auction.ends = std::min(auction.ends, m_club.now);
    auction.card.place = Card::Place::Binder;
    if (auction.bidderId == m_club.owner.id) {
        // Nothing to pay here, as Raise has already taken the coins.
        m_club.Receive(auction.card, Card::Source::Auction).acquired = auction.ends;
    } else if (auction.sellerId == m_club.owner.id && auction.bids == 0) {
        m_club.Owned(auction.card.id).place = Card::Place::Binder;
    } else if (auction.sellerId == m_club.owner.id) {
        // A sold card stays among the club's cards until this point. The seller gets the bid less
        // 10 percent: 1,125 for 1,250.
        m_club.cards.erase(auction.card.id);
        m_club.coins += auction.bid * (100 - rules::kFeePercent) / 100;
    }
}

Auction& Market::Post(std::int64_t cardId, int minutes, std::int64_t startingBid, std::int64_t buyout)
{
    Card& card = m_club.Spare(cardId);
    if (card.bound || card.item->type == ItemType::Pack)
        throw Refusal{"That item cannot be auctioned."};
    if (std::ranges::count(rules::kDurationMinutes, minutes) == 0)
        throw Refusal{"An auction cannot run for that long."};
    // One comparison covers both upper limits. The lower limit of a buyout follows from the next
    // check, which holds it to at least the starting bid.
    if (startingBid < rules::kMinPrice || std::max(startingBid, buyout) > rules::kMaxPrice)
        throw Refusal{"Prices must be between 100 and 5,000,000 coins."};
    if (buyout != 0 && buyout < startingBid)
        throw Refusal{"The buy now price cannot be below the starting bid."};
    if (std::ranges::count(Posted(), Active, &Auction::status) >= rules::kMaxAuctions)
        throw Refusal{"You have too many auctions running."};

    // Marked before the copy is made; the club's own card keeps this mark until Close returns or
    // erases it.
    card.place = Card::Place::Auction;
    return Open({.card = card,
                 .sellerId = m_club.owner.id,
                 .startingBid = startingBid,
                 .buyout = buyout,
                 .posted = m_club.now,
                 .ends = m_club.now + std::chrono::minutes(minutes)});
}

void Market::Cancel(std::int64_t auctionId, std::int64_t cardId)
{
    Auction& auction = Running(auctionId);
    // Both ids must agree, so a card id from another auction cancels nothing.
    if (auction.sellerId != m_club.owner.id || auction.card.id != cardId)
        throw Refusal{"That is not your auction."};
    if (auction.bids > 0)
        throw Refusal{"An auction that has bids cannot be canceled."};
    Close(auction, Cancelled);
}

} // namespace sandbox::cardteam
