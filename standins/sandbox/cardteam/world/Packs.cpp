/*
 * Turns packs into cards by looking up a recipe under the pack's name. An ordinary pack is used up
 * at once and yields one award, plus another for each pack opened within it. A draft runs over
 * several calls: Open makes the first offer and stores it under the pack's id, then Pick takes
 * choices and draws the next offer until the last round. Only then do the picked cards reach the
 * club and the pack leave it.
 */
#include "sandbox/cardteam/world/Packs.h"

#include <algorithm>

namespace sandbox::cardteam {
namespace {

/// So many different cards, drawn from the items that pass both filters.
struct Draws {
    // Recipes with fewer than four draws leave the rest at 0, which draws nothing.
    int count = 0;
    std::string_view type;
    std::string_view kind;
};

// Zero rounds marks an ordinary pack, and Open takes a different path for it.
struct Recipe {
    std::string_view pack;
    std::array<Draws, 4> draws;
    int rounds = 0; ///< Of a draft, which draws an offer for each.
    int picks = 0;
    std::string_view opensToo; ///< A pack within it that is opened along with it.
    std::string_view holds;    ///< A pack within it that is handed over unopened.
};

// The Starter Pack gives 1 + 4 + 5 + 2 = 12 cards. The Night Shift Draft shows five cards in each
// of 3 rounds and lets 2 be picked, for six in all.
constexpr Recipe kRecipes[] = {
    {"Starter Pack", {{{1, "Player", "Gold"}, {4, "Player", "Silver"}, {5, "Player", "Bronze"}, {2, "Uniform"}}}},
    {"Gold Pack", {{{1, "Player", "Ruby"}, {3, "Player", "Gold"}, {1, "Player", "Silver"}, {1, "Stadium"}}}},
    {"Ruby Duo", {{{2, "Player", "Ruby"}}}},
    {"Diamond Player", {{{1, "Player", "Diamond"}}}},
    {"First Light Pack", {{{1, "Player", "First Light"}, {2, "Player", "Gold"}}}},
    {"Wildfire Pack", {{{1, "Player", "Wildfire"}, {3, "Player", "Gold"}, {1, "Collectible", "Wildfire"}}}},
    {.pack = "Deep Freeze Bundle",
     .draws = {{{2, "Player", "Deep Freeze"}, {1, "Collectible", "Deep Freeze"}}},
     .opensToo = "Ruby Duo",
     .holds = "First Light Pack"},
    {"Night Shift Draft", {{{2, "Player", "Night Shift"}, {3, "Player", "Gold"}}}, 3, 2},
    {"Old Guard Choice", {{{3, "Player", "Old Guard"}}}, 1, 1},
};

const Recipe& RecipeOf(const Item& pack)
{
    // The result is used without a check, so any pack item that can be opened needs a row with
    // exactly its name.
    return *std::ranges::find(kRecipes, pack.Name(), &Recipe::pack);
}

} // namespace

std::vector<Card> Packs::Draw(const Item& pack)
{
    std::vector<Card> cards;
    for (const Draws& draws : RecipeOf(pack).draws) {
        std::vector<const Item*> choices = ItemsOf({draws.type, draws.kind});
        for (int i = 0; i < draws.count; ++i) {
            // Looks at all cards drawn so far, also by earlier draws of the recipe, so no item
            // comes twice. The filters must match at least as many items as are drawn.
            for (const Card& drawn : cards)
                std::erase(choices, drawn.item);
            cards.push_back(m_club.Mint(*m_club.dice.Pick(choices)));
        }
    }
    return cards;
}

void Packs::Unpack(const Item& pack, bool nested, std::vector<Award>& awards)
{
    const Recipe& recipe = RecipeOf(pack);
    Award award{pack.Name(), Draw(pack), nested ? pack.id : 0};
    if (!recipe.holds.empty())
        award.cards.push_back(m_club.Mint(ItemNamed(recipe.holds)));
    for (const Card& card : award.cards)
        m_club.Receive(card, Card::Source::Pack);
    // Stored before the inner pack is opened, so the outer award comes first: a Deep Freeze Bundle
    // lists its own cards and the unopened First Light Pack, then the Ruby Duo's two players.
    awards.push_back(std::move(award));

    if (!recipe.opensToo.empty())
        Unpack(ItemNamed(recipe.opensToo), true, awards);
}

Opening Packs::Open(std::int64_t packId)
{
    const auto found = m_club.cards.find(packId);
    if (found == m_club.cards.end() || found->second.item->type != ItemType::Pack)
        throw Refusal{"That pack has already been opened."};

    // A copy, since erasing the entry below would destroy the original while its item is still
    // needed.
    const Card pack = found->second;
    const Recipe& recipe = RecipeOf(*pack.item);
    Opening opening;
    if (recipe.rounds == 0) {
        m_club.cards.erase(found);
        Unpack(*pack.item, false, opening.awards);
        return opening;
    }
    // Drawn on the first opening only; opening the pack again shows the same offer instead of a
    // new one.
    if (!m_drafts.contains(packId))
        m_drafts[packId] = {
            .pack = pack, .rounds = recipe.rounds, .picksAllowed = recipe.picks, .offer = Draw(*pack.item)};
    return {{{pack.item->Name()}}, m_drafts[packId]};
}

Opening Packs::Pick(std::int64_t packId, const std::vector<int>& itemIds)
{
    if (!m_drafts.contains(packId))
        throw Refusal{"That draft is over."};

    // Works on a copy, so a refusal halfway through the picks leaves the stored draft as it was.
    Draft draft = m_drafts[packId];
    if (std::ssize(itemIds) != draft.picksAllowed)
        throw Refusal{"That is not the number of picks this round allows."};
    for (const int itemId : itemIds) {
        const auto card = std::ranges::find(draft.offer, itemId, [](const Card& offered) { return offered.item->id; });
        if (card == draft.offer.end())
            throw Refusal{"That item is not on offer."};
        draft.picked.push_back(*card);
        // Taking the card off the offer also refuses an id that is given twice.
        draft.offer.erase(card);
    }

    // Rounds count from 1: with three of them, the first two picks lead to a new offer and the
    // third falls through to the end.
    if (draft.round < draft.rounds) {
        ++draft.round;
        draft.offer = Draw(*draft.pack.item);
        return {{}, m_drafts[packId] = draft};
    }
    // Picks from earlier rounds were only noted in the draft; the club receives them all here.
    for (Card& card : draft.picked)
        card = m_club.Receive(card, Card::Source::Draft);
    draft.offer.clear();
    m_drafts.erase(packId);
    m_club.cards.erase(packId);
    return {{{draft.pack.item->Name(), draft.picked}}, draft};
}

std::optional<Draft> Packs::FindDraft(std::int64_t packId) const
{
    const auto found = m_drafts.find(packId);
    return found == m_drafts.end() ? std::nullopt : std::optional(found->second);
}

} // namespace sandbox::cardteam
