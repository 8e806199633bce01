/*
 * Sets up and keeps one persona's coins, cards and lineup. The constructor deals a starting
 * collection in a fixed order: the lineup, the bench, then the best card and the packs under much
 * larger ids. New cards come from Mint and enter the map through Receive, steps that Give and Seed
 * combine. Requests that break a rule throw a Refusal before anything changes.
 */
#include "sandbox/cardteam/world/Club.h"

#include "sandbox/cardteam/world/Positions.h"

#include <algorithm>

namespace sandbox::cardteam {
namespace {

constexpr std::size_t kLineupDepth = 2;

/// So many cards drawn from the items that pass both filters.
struct Share {
    int count;
    // Takes any filter name, such as the position QB, not just an item type.
    std::string_view type;
    std::string_view kind;
};

constexpr Share kBench[] = {
    {48, "Player", "Bronze"},
    {62, "Player", "Silver"},
    {38, "Player", "Gold"},
    {12, "Player", "Ruby"},
    {3, "Player", "First Light"},
    {3, "Player", "Deep Freeze"},
    {3, "Player", "Night Shift"},
    {3, "Player", "Old Guard"},
    {3, "Player", "Wildfire"},
    {12, "QB"},
    {6, "WR"},
    {4, "Coach"},
    {6, "Playbook"},
    {5, "Stadium"},
    {10, "Uniform"},
    {2, "Ticket"},
    {4, "Strategy"},
};

// A repeated name means a further copy.
constexpr std::string_view kKeepsakes[] = {"Sunrise Medal", "Sunrise Medal",   "Sunrise Medal", "Frost Medal",
                                           "Frost Medal",   "Moonlight Medal", "Ember Medal",   "Ember Medal"};

// Listed newest first: the constructor dates the first pack one hour back and the last eight.
constexpr std::string_view kPacks[] = {"Gold Pack", "Night Shift Draft", "Deep Freeze Bundle", "Diamond Player",
                                       "Ruby Duo",  "Wildfire Pack",     "Old Guard Choice",   "Starter Pack"};

constexpr int kBestOverall = 99;

} // namespace

Club::Club(const Persona& persona, Time start) : owner(persona), now(start), dice(persona.id, 0)
{
    SeedLineup();
    SeedBench();

    // From here on every id is odd and too large for a double.
    m_nextId = kHugeId;
    // Has to be the first card after the jump in ids, since it takes kHugeId itself. A range of 0
    // to 0 days still dates it 1 to 23 hours back.
    Seed(*ItemsWhere([](const Item& item) { return item.overall == kBestOverall; }).front(), Card::Source::Pack, 0, 0);
    for (int hoursAgo = 1; const std::string_view name : kPacks)
        Give(ItemNamed(name)).acquired -= std::chrono::hours(hoursAgo++);
}

void Club::SeedLineup()
{
    std::map<std::pair<int, Tier>, std::vector<const Item*>> choices;
    for (const Item* item : ItemsOf({"Player"}))
        choices[{item->position, item->tier}].push_back(item);

    for (int position = 0; position < std::ssize(Positions()); ++position) {
        // The better tier comes first because the first id pushed is the starter. The lookup with
        // at() throws if a position has no player of the tier.
        for (const Tier tier : {position % 3 == 0 ? Tier::Ruby : Tier::Gold, Tier::Silver}) {
            Card& card = Seed(*dice.Pick(choices.at({position, tier})), Card::Source::StarterPack, 60, 90);
            card.bound = true;
            lineup[position].push_back(card.id);
        }
    }
}

void Club::SeedBench()
{
    using enum Card::Source;
    constexpr Card::Source kSources[] = {Pack, Pack, Pack, Auction, Objective, Draft};
    for (const Share& share : kBench) {
        std::vector<const Item*> choices = ItemsOf({share.type, share.kind});
        // Keeps 99-rated cards off the bench, so that the constructor's later pick is the only one
        // at the start.
        std::erase_if(choices, [](const Item* item) { return item->overall == kBestOverall; });
        for (int i = 0; i < share.count && !choices.empty(); ++i) {
            const Item* item = dice.Pick(choices);
            // Removing each pick prevents repeats within a share, though a later share may draw
            // the same item again. A share larger than its choices ends early.
            std::erase(choices, item);
            Seed(*item, dice.Pick(kSources), 1, 60);
        }
    }
    for (const std::string_view name : kKeepsakes)
        Seed(ItemNamed(name), Objective, 1, 14);
}

Card& Club::Seed(const Item& item, Card::Source source, int leastDaysAgo, int mostDaysAgo)
{
    Card& card = Give(item, source);
    // For 1 to 14 days this takes off between 25 and 359 hours.
    card.acquired -= std::chrono::hours(dice.Between(24 * leastDaysAgo + 1, 24 * mostDaysAgo + 23));
    return card;
}

Card Club::Mint(const Item& item)
{
    // Steps by two to keep ids odd, because an even one just above 2^53 would fit a double
    // exactly.
    return {.id = std::exchange(m_nextId, m_nextId + 2), .item = &item, .source = Card::Source::Pack, .acquired = now};
}

Card& Club::Receive(Card card, Card::Source source)
{
    // Only the id and item carry over, so a received card starts unbound and in the binder
    // whatever its state was before.
    return cards[card.id] = {.id = card.id, .item = card.item, .source = source, .acquired = now};
}

Card& Club::Give(const Item& item, Card::Source source)
{
    return Receive(Mint(item), source);
}

Card& Club::Owned(std::int64_t cardId)
{
    const auto found = cards.find(cardId);
    if (found == cards.end())
        throw Refusal{"That item is no longer in your binder."};
    return found->second;
}

Card& Club::Spare(std::int64_t cardId)
{
    // IsSpare makes the same tests without throwing, so the two must change together.
    Card& card = Owned(cardId);
    if (card.place == Card::Place::Auction)
        throw Refusal{"That item is up for auction."};
    if (card.place == Card::Place::Set)
        throw Refusal{"That item is already in a set."};
    if (Depth(card) >= 0)
        throw Refusal{"That player is in your lineup."};
    return card;
}

bool Club::IsSpare(const Card& card) const
{
    return card.place == Card::Place::Binder && Depth(card) < 0;
}

std::vector<const Card*> Club::Binder() const
{
    std::vector<const Card*> shown;
    for (const auto& [id, card] : cards) {
        if (card.item->type != ItemType::Pack && card.place != Card::Place::Set)
            shown.push_back(&card);
    }
    // The map runs by id, so cards of equal rating stay in id order. Unrated items count as 0 and
    // come last.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Card* a, const Card* b) { return a->item->overall > b->item->overall; });
    return shown;
}

std::vector<const Card*> Club::Packs() const
{
    std::vector<const Card*> packs;
    for (const auto& [id, card] : cards) {
        if (card.item->type == ItemType::Pack)
            packs.push_back(&card);
    }
    std::ranges::stable_sort(packs, std::greater{}, &Card::acquired);
    return packs;
}

int Club::Depth(const Card& card) const
{
    // Items without a position have -1, which is no key of the lineup.
    const auto players = lineup.find(card.item->position);
    if (players == lineup.end())
        return -1;
    const auto found = std::find(players->second.begin(), players->second.end(), card.id);
    return found == players->second.end() ? -1 : static_cast<int>(found - players->second.begin());
}

void Club::SetDepth(std::int64_t cardId, int position, int depth)
{
    // A card already in the lineup may move within it, which Spare alone would refuse.
    const Card& card = Depth(Owned(cardId)) >= 0 ? Owned(cardId) : Spare(cardId);
    if (card.item->position != position || !lineup.contains(position) || depth < 0 || depth >= int{kLineupDepth})
        throw Refusal{"That item cannot play in this position."};

    std::vector<std::int64_t>& players = lineup.at(position);
    // Erasing first keeps a moved card from being listed twice, and the resize drops whoever is
    // pushed past the backup. Putting C at depth 0 of A, B gives C, A, B and then C, A; moving B
    // to 0 gives B, A.
    std::erase(players, cardId);
    players.insert(players.begin() + depth, cardId);
    players.resize(kLineupDepth);
}

void Club::Spend(std::int64_t amount)
{
    // Spending the exact balance is allowed and leaves 0.
    if (amount > coins)
        throw Refusal{"You don't have enough coins."};
    coins -= amount;
}

} // namespace sandbox::cardteam
