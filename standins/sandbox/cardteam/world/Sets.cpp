/*
 * Offers sets of cards that the club fills place by place and trades for a reward. The constructor
 * builds all sets and may put cards of the club into them from the start. A place holds a card id,
 * or 0 while empty, and the card itself stays among the club's cards, marked as being in a set.
 * Add checks a whole request on a copy before it changes anything, and hands over to Complete when
 * the set is full and due. Suggested only proposes cards; nothing is placed until Add is called.
 */
#include "sandbox/cardteam/world/Sets.h"

#include "sandbox/Teams.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox::cardteam {
namespace {

constexpr int kFirstSetId = 701;

bool IsOpen(const CardSet& set)
{
    // Goes by completions alone and does not look at the closing time.
    return set.repeatable || set.completions == 0;
}

bool HasRoom(const Slot& slot)
{
    return std::ranges::count(slot.placed, 0) > 0;
}

bool Holds(const std::vector<Slot>& slots, std::int64_t cardId)
{
    return std::ranges::any_of(slots, [&](const Slot& slot) { return std::ranges::count(slot.placed, cardId) > 0; });
}

/// A position is counted within its slot, as the set's records number it; one that the slot lacks is refused.
void Place(std::vector<Slot>& slots, const Addition& addition, const Card& card)
{
    // Works on the slots it is given, so Add can try out a request on a copy.
    for (Slot& slot : slots) {
        if (slot.id != addition.slotId)
            continue;
        if (!Fits(*card.item, *slot.wanted))
            throw Refusal{"That item does not fit this slot."};
        // Checked before it is used as an index; a slot for three cards takes positions 0 to 2.
        if (addition.position < 0 || addition.position >= std::ssize(slot.placed))
            throw Refusal{"This set has no such place."};
        if (slot.placed[addition.position] != 0)
            throw Refusal{"That place in the set is taken."};
        slot.placed[addition.position] = card.id;
        return;
    }
    throw Refusal{"There is no room for that item in this set."};
}

/// Items that pass the filters and of which the club has no copy.
std::vector<const Item*> Lacking(const Club& club, std::initializer_list<std::string_view> filters)
{
    std::vector<const Item*> items = ItemsOf(filters);
    // Every copy the club owns strikes out its item, wherever that copy is placed.
    for (const auto& [id, card] : club.cards)
        items.erase(std::remove(items.begin(), items.end(), card.item), items.end());
    return items;
}

} // namespace

Sets::Sets(Club& club) : m_club(club)
{
    // Looked up before the first Offer, which gives the club a copy of the first of these items.
    // The list must not be empty, as both its ends are used.
    const std::vector<const Item*> lacking = Lacking(club, {"Player", "Silver"});
    Offer("Rising Star", "Trade in a supporting cast for the newcomer of the year.",
          *ItemsOf({"Player", "First Light"}).front(),
          {{lacking.front(), 1, 1}, {&ItemNamed("Any Gold Player"), 2}, {lacking.back()}});
    OfferExchanges();
    OfferTeams();
}

void Sets::OfferExchanges()
{
    struct Exchange {
        std::string_view title;
        std::string_view description;
        std::string_view reward;
        std::string_view wanted;
        int count;
        int placed = 0;
        int daysLeft = 0;
    };
    // The numbers are the cards wanted, those already placed and the days left. Sunrise Medals
    // asks for 3, has 2 and closes in 5 days; Laurel Medals asks for 2 and has no closing time.
    constexpr Exchange kExchanges[] = {
        {"Sunrise Medals", "Three medals for a First Light pack.", "First Light Pack", "Sunrise Medal", 3, 2, 5},
        {"Frost Medals", "Four medals for a Deep Freeze bundle.", "Deep Freeze Bundle", "Frost Medal", 4, 1, 12},
        {"Laurel Medals", "Two medals for your choice of the Old Guard.", "Old Guard Choice", "Laurel Medal", 2},
        {"Moonlight Medals", "Three medals for a Night Shift draft.", "Night Shift Draft", "Moonlight Medal", 3, 0, 20},
        {"Ember Medals", "Three medals for a Wildfire pack.", "Wildfire Pack", "Ember Medal", 3, 1, 2},
        {"Silver Exchange", "Six Silver players for a Gold pack.", "Gold Pack", "Any Silver Player", 6, 2},
        {"Gold Exchange", "Nine Gold players for two Ruby players.", "Ruby Duo", "Any Gold Player", 9},
        {"Kit Swap", "Any one uniform for a Starter pack.", "Starter Pack", "Any Uniform", 1},
    };
    for (const Exchange& exchange : kExchanges) {
        CardSet& set = Offer(std::string(exchange.title), std::string(exchange.description), ItemNamed(exchange.reward),
                             {{&ItemNamed(exchange.wanted), exchange.count, exchange.placed}});
        // An exchange without a closing time can be done again and again; one with a closing time
        // counts once.
        set.repeatable = exchange.daysLeft == 0;
        // With a single place, adding the card is the whole trade, so no separate redemption is
        // needed.
        set.completesItself = exchange.count == 1;
        if (exchange.daysLeft > 0)
            set.closes = m_club.now + std::chrono::days(exchange.daysLeft);
    }
}

void Sets::OfferTeams()
{
    constexpr std::string_view kWildcards[] = {"Any Bronze Player", "Any Quarterback", "Any Ruby Player",
                                               "Any Wildfire Player"};
    // Every third team gets a set. Since 3 and 4 share no factor, the remainders by 4 used below
    // run through 0, 3, 2, 1 and so vary the progress and the wildcard.
    for (std::size_t index = 0; index < Teams().size(); index += 3) {
        const Team& team = Teams()[index];
        std::vector<const Item*> players = ItemsOf({"Player", team.nickname});
        // Best first: the top player becomes the reward, and the wanted ones are taken from
        // further down.
        std::ranges::stable_sort(players, std::greater{}, &Item::overall);

        std::vector<Want> wants;
        // Takes the players at 4, 7, 10, 13 and 16, so a team needs at least 17. For the team at
        // index 6, 6 % 4 = 2, and the first two slots start filled.
        for (std::size_t i = 0; i < 5; ++i)
            wants.push_back({players[4 + 3 * i], 1, i < index % 4 ? 1 : 0});
        wants.push_back({&ItemNamed(kWildcards[index % std::size(kWildcards)])});
        Offer(team.nickname + " Captain",
              fmt::format("Gather the heart of the {} roster to earn {}.", team.city, players[0]->Name()), *players[0],
              wants)
            .returnsItems = index % 2 == 0;
    }
}

CardSet& Sets::Offer(std::string title, std::string description, const Item& reward, const std::vector<Want>& wants)
{
    const int index = static_cast<int>(m_sets.size());
    CardSet& set = m_sets.emplace_back(CardSet{kFirstSetId + index, std::move(title), std::move(description), &reward});
    // The first set opened a day ago, the fifth five days ago.
    set.opened = m_club.now - std::chrono::days(index + 1);

    // Set 701 numbers its slots 7019, 7018 and so on. Ten slots fit; an eleventh would get 7009,
    // outside the set's own range.
    for (const Want& want : wants) {
        // Falling ids: a reader that orders the slots by key gets the grid wrong.
        Slot& slot = set.slots.emplace_back(Slot{set.id * 10 + 9 - static_cast<int>(set.slots.size()), want.item});
        // New places start at 0, which means empty.
        slot.placed.resize(want.count);
        for (int i = 0; i < want.placed; ++i) {
            // Places filled from the start need real cards, so the club is given a random item
            // that fits, dated to the day the set opened.
            const auto fitting = ItemsWhere([&](const Item& item) { return Fits(item, *want.item); });
            Card& card = m_club.Give(*m_club.dice.Pick(fitting));
            card.acquired = set.opened;
            card.place = Card::Place::Set;
            slot.placed[i] = card.id;
        }
    }
    return set;
}

std::vector<const CardSet*> Sets::Open() const
{
    std::vector<const CardSet*> open;
    for (const CardSet& set : m_sets) {
        if (IsOpen(set))
            open.push_back(&set);
    }
    return open;
}

CardSet& Sets::Get(std::int64_t id)
{
    for (CardSet& set : m_sets) {
        // Callers may use either of a set's two ids.
        if (set.id == id || set.InstanceId() == id)
            return set;
    }
    throw Refusal{"That set is no longer available."};
}

CardSet& Sets::Titled(std::string_view title)
{
    // An unknown title gives an index one past the end, at which at() throws.
    return m_sets.at(std::ranges::find(m_sets, title, &CardSet::title) - m_sets.begin());
}

std::vector<Slot> Sets::Suggested(const CardSet& set) const
{
    // Proposals go into a copy, so the set itself stays unchanged. A set that is no longer open
    // comes back as it is.
    std::vector<Slot> slots = set.slots;
    for (Slot& slot : slots) {
        if (!IsOpen(set) || !HasRoom(slot))
            continue;
        std::vector<const Card*> spare;
        for (const auto& [id, card] : m_club.cards) {
            // Holds looks through all slots of the copy, so a card proposed for one slot is not
            // proposed again for a later one.
            if (Fits(*card.item, *slot.wanted) && m_club.IsSpare(card) && !Holds(slots, id))
                spare.push_back(&card);
        }
        // Lowest overall first, so that the club gives up its weakest cards. If nine are wanted
        // and four are spare, five places stay 0.
        std::ranges::stable_sort(spare, {}, [](const Card* card) { return card->item->overall; });
        for (auto card = spare.begin(); card != spare.end() && HasRoom(slot); ++card)
            *std::ranges::find(slot.placed, 0) = (*card)->id;
    }
    return slots;
}

const Slot* Sets::SlotFor(const CardSet& set, const Card& card) const
{
    const Slot* found = nullptr;
    for (const Slot& slot : set.slots) {
        // The first slot that fits is kept unless a later one asks for exactly this item; that way
        // a slot for any Gold player does not use up a card another slot names. Null if no slot
        // has room for it.
        if (Fits(*card.item, *slot.wanted) && HasRoom(slot) && (!found || slot.wanted == card.item))
            found = &slot;
    }
    return found;
}

std::optional<Award> Sets::Add(CardSet& set, const std::vector<Addition>& additions, bool redeem)
{
    if (!IsOpen(set))
        throw Refusal{"You have already completed this set."};

    // Additions are tried on a copy, so a refusal at any of them leaves the set and the club's
    // cards untouched.
    std::vector<Slot> slots = set.slots;
    for (const Addition& addition : additions) {
        // A redemption lists every position, also those filled earlier.
        if (redeem && (addition.cardId == 0 || Holds(set.slots, addition.cardId)))
            continue;
        // Checked against the copy, which also catches a card listed twice in one request.
        if (Holds(slots, addition.cardId))
            throw Refusal{"That item is already in this set."};
        Place(slots, addition, m_club.Spare(addition.cardId));
    }
    const bool full = std::ranges::none_of(slots, HasRoom);
    if (redeem && !full)
        throw Refusal{"This set is not complete yet."};

    // From here on the request is accepted and takes effect.
    set.slots = std::move(slots);
    for (const Addition& addition : additions) {
        if (addition.cardId != 0)
            m_club.Owned(addition.cardId).place = Card::Place::Set;
    }
    // A full set without either condition just stays full, until a later call redeems it.
    return full && (redeem || set.completesItself) ? std::optional(Complete(set)) : std::nullopt;
}

Award Sets::Complete(CardSet& set)
{
    for (Slot& slot : set.slots) {
        for (std::int64_t& cardId : slot.placed) {
            // Empties the place while reading its id, so a repeatable set is ready to be filled
            // again. All places must be filled when this runs.
            Card& card = m_club.Owned(std::exchange(cardId, 0));
            card.place = Card::Place::Binder;
            // Matters when the set returns its items: a bound card can no longer be put up for
            // auction.
            card.bound = true;
            if (!set.returnsItems)
                m_club.cards.erase(m_club.cards.find(card.id));
        }
    }
    // This is what shuts a set that is not repeatable.
    ++set.completions;
    return {set.title, {m_club.Give(*set.reward, Card::Source::Set)}};
}

void Sets::Remove(CardSet& set, const std::vector<std::int64_t>& cardIds)
{
    // All ids are checked before any card moves. An id of 0 has to be ruled out, because it would
    // match an empty place.
    if (cardIds.empty() ||
        !std::ranges::all_of(cardIds, [&](std::int64_t id) { return id != 0 && Holds(set.slots, id); }))
        throw Refusal{"That item is not in this set."};

    for (const std::int64_t cardId : cardIds) {
        m_club.Owned(cardId).place = Card::Place::Binder;
        for (Slot& slot : set.slots)
            std::ranges::replace(slot.placed, cardId, 0);
    }
}

} // namespace sandbox::cardteam
