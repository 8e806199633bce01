/*
 * Answers requests about card sets: a page of the open ones, one in detail, and adding or removing
 * cards. `SetWriter` does most of the work, laying the set's real slots beside a copy that has
 * suggestions filled in and reporting where the two differ. The changing handlers act on
 * `team.sets` first and then call `SetDetail`, so that a new writer sees the result. In a slot's
 * list of placed cards, the id 0 stands for an empty place.
 */
#include "sandbox/cardteam/wire/Wire.h"

namespace sandbox::cardteam::replies {
namespace {

constexpr int kFirstSetCardId = 900'000;
// Even, because `Sort` clears the lowest bit before asking for a key: 196 and 197 both arrive as
// 196, and 197 descends.
constexpr int kByProgress = 196;

// Set 12 becomes card 900012. The set's card, its definition and the key in "cardSetMap" must all
// use this number, or a card on the page could not be matched to its set.
int SetCardId(const CardSet& set)
{
    return kFirstSetCardId + set.id;
}

/// The card that stands for a set shows its reward.
Json SetCard(const Club& club, const CardSet& set)
{
    Json card = CardRecord(club, {.id = set.InstanceId(), .item = set.reward, .acquired = set.opened});
    // Assigned with `operator[]`, which replaces a value the record already has; `Put` would add a
    // second key of the same name.
    card["cardId"] = SetCardId(set);
    card["description"] = set.description;
    return card;
}

// The filled share of all places, as a fraction: slots of 1 and 4 places with 2 of them empty give
// 1 - 2 / 5 = 0.6. There must be at least one place, since 0 / 0 yields a value that cannot be
// ordered.
double Progress(const std::vector<Slot>& slots)
{
    double empty = 0, all = 0;
    for (const Slot& slot : slots) {
        empty += std::ranges::count(slot.placed, 0);
        all += slot.placed.size();
    }
    return 1 - empty / all;
}

/// Writes one set as it stands, suggestions included.
class SetWriter {
public:
    // Keeps references to the team and the set, so both must outlive the writer. The suggestions
    // are worked out once, here.
    SetWriter(const CardTeam& team, const CardSet& set) : m_team(team), m_set(set), m_slots(team.sets.Suggested(set)) {}

    /// A page of sets leaves their cards out.
    Json Record(bool withCards)
    {
        Json slots = Json::object();
        // Pairs the slots by index, so `Suggested` has to keep their number and order. This loop
        // also fills `m_conflicts` through `SlotState`, which is why the conflicts are written
        // after it.
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            Put(slots, std::to_string(m_slots[i].id), SlotState(m_slots[i], m_set.slots[i]));

        Json record = RecordOf("staticData", Definition());
        Put(record, "slots", std::move(slots));
        Put(record, "conflicts", ListOf(m_conflicts, [](const auto& conflict) { return conflict.second; }));
        Put(record, "numTimesCompleted", m_set.completions);
        // 0 stands for a set without a closing time, as it does in `Definition`.
        Put(record, "timeRemaining", m_set.closes ? Seconds(*m_set.closes) - Seconds(m_team.club.now) : 0);
        Put(record, "pendingCardDeck", withCards ? Cards() : Json::array());
        return record;
    }

private:
    Json SlotDefinition(const Slot& slot) const
    {
        return {{"slotId", slot.id},
                {"cardSetId", m_set.id},
                {"cardId", slot.wanted->id},
                {"cardCount", slot.placed.size()},
                {"isWildcardSlot", slot.wanted->type == ItemType::Wildcard}};
    }

    Json Definition() const
    {
        const std::int64_t closes = m_set.closes ? Seconds(*m_set.closes) : 0;
        return {{"cardSetId", m_set.id},
                {"cardSetCardId", SetCardId(m_set)},
                {"title", m_set.title},
                {"description", m_set.description},
                {"activationTime", Seconds(m_set.opened)},
                {"cutoffTime", closes},
                {"expirationTime", closes},
                {"maxCompletionsAllowed", m_set.repeatable ? 0 : 1},
                {"bindRuleId", m_set.returnsItems ? 1 : 0},
                {"slots", ListOf(m_slots, [this](const Slot& slot) { return SlotDefinition(slot); })}};
    }

    // With 71 and 0 really placed and 71 and 88 shown, the first position is no suggestion, the
    // second is, and the slot has eligible cards. If nothing was suggested, the lists are equal
    // and all of these are false.
    Json SlotState(const Slot& shown, const Slot& actual)
    {
        Json positions = Json::array();
        for (std::size_t i = 0; i < shown.placed.size(); ++i) {
            const auto [named, wild] = NoteOtherUses(shown.placed[i]);
            positions.push_back({{"cardInstanceId", shown.placed[i]},
                                 {"slotId", shown.id},
                                 {"slotPosition", i},
                                 {"isSuggestion", shown.placed[i] != actual.placed[i]},
                                 {"isEligibleForOtherSets", named},
                                 {"isEligibleForWildCardInOtherSets", wild}});
        }
        Json state = SlotDefinition(shown);
        Put(state, "hasEligibleCards", shown.placed != actual.placed);
        Put(state, "cardSetSlotPositions", std::move(positions));
        return state;
    }

    /// Whether another set asks for the card by name, and whether one takes it as a wildcard.
    std::pair<bool, bool> NoteOtherUses(std::int64_t cardId)
    {
        std::pair<bool, bool> uses;
        // An empty place has no card to look up, and `at` would throw for an id the club does not
        // hold.
        if (cardId == 0)
            return uses;
        const Card& card = m_team.club.cards.at(cardId);
        for (const CardSet* other : m_others) {
            const Slot* slot = other == &m_set ? nullptr : m_team.sets.SlotFor(*other, card);
            if (!slot)
                continue;
            // Compares pointers, not contents: a slot asks for the card by name only if it points
            // at the very same `Item`.
            const bool wild = slot->wanted != card.item;
            (wild ? uses.second : uses.first) = true;
            // Keyed by set id, so a set is listed once however many cards it could use; the last
            // card noted decides "isWildcard".
            m_conflicts[other->id] = {{"cardSetId", other->id}, {"name", other->title}, {"isWildcard", wild}};
        }
        return uses;
    }

    /// The slots' display cards come first, so that a search by item finds them rather than an owned copy.
    Json Cards() const
    {
        Json cards = ListOf(m_slots, [&](const Slot& slot) { return CardRecord(m_team.club, {.item = slot.wanted}); });
        for (const Slot& slot : m_slots) {
            // These are the slots with suggestions, so suggested cards are sent along with those
            // really placed.
            for (const std::int64_t cardId : slot.placed) {
                if (cardId != 0)
                    cards.push_back(CardRecord(m_team.club, m_team.club.cards.at(cardId)));
            }
        }
        return cards;
    }

    const CardTeam& m_team;
    const CardSet& m_set;
    const std::vector<Slot> m_slots;
    // Initialized from `m_team`, which therefore has to be declared before it.
    const std::vector<const CardSet*> m_others = m_team.sets.Open();
    std::map<int, Json> m_conflicts;
};

// Flattens the request: slots with 2 and 1 positions give three additions, in the same order. The
// position keys start with a capital here, unlike those `SlotState` writes, and keys are
// case-sensitive.
std::vector<Addition> PositionsIn(const Json& slots)
{
    std::vector<Addition> positions;
    for (const Json& slot : slots) {
        for (const Json& position : slot.at("cardSetSlotPositions"))
            positions.push_back({slot.at("slotId"), position.at("SlotPosition"), position.at("CardInstanceId")});
    }
    return positions;
}

} // namespace

Json SetsPage(CardTeam& team, const Json& payload)
{
    const Json& request = payload.at("deckPageRequestData");
    // Filters look at the reward and the name at the set's title, so these are two searches and a
    // set must pass both.
    const Search byReward{.filters = FilterIdsOf(request)}, byTitle{.name = request.value("itemName", "")};
    std::vector<const CardSet*> sets = team.sets.Open();
    std::erase_if(sets,
                  [&](const CardSet* set) { return !byReward.Finds(*set->reward) || !byTitle.FindsName(set->title); });
    Sort(sets, request.at("sort"), [&](const CardSet* set, int code) {
        if (code == kByName)
            return SortKey{.text = set->title};
        if (code == kByProgress)
            return SortKey{Progress(team.sets.Suggested(*set))};
        return SortKeyOf(*set->reward, code).value_or(SortKey{static_cast<double>(Seconds(set->opened))});
    });

    const std::vector<const CardSet*> page = PageOf(sets, request);
    Json map = Json::object();
    for (const CardSet* set : page)
        Put(map, std::to_string(SetCardId(*set)),
            RecordOf("dataList", Json::array({SetWriter(team, *set).Record(false)})));
    Json record = RecordOf("cardDeck", ListOf(page, [&](const CardSet* set) { return SetCard(team.club, *set); }));
    Put(record, "cardSetMap", std::move(map));
    Put(record, "total", sets.size());
    return record;
}

Json NoSets(CardTeam&, const Json&)
{
    return RecordOf("cardDeck", Json::array());
}

Json EligibleSets(CardTeam& team, const Json& payload)
{
    const Card& card = team.club.Owned(payload.at("cardInstanceId"));
    Json sets = Json::array();
    for (const CardSet* set : team.sets.Open()) {
        // A card that is not spare fits no set, so the reply is an empty list rather than an
        // error. Each open set appears at most once, with the slot found for the card.
        if (const Slot* slot = team.club.IsSpare(card) ? team.sets.SlotFor(*set, card) : nullptr)
            sets.push_back({{"cardSetId", set->id}, {"cardSetName", set->title}, {"slotId", slot->id}});
    }
    return RecordOf("eligibleCardSets", std::move(sets));
}

Json SetDetail(CardTeam& team, const Json& payload)
{
    return RecordOf("cardSetData", SetWriter(team, team.sets.Get(payload.at("cardSetId"))).Record(true));
}

Json AddToSet(CardTeam& team, const Json& payload)
{
    Opening reward;
    // `Add` gives an award only in some cases; without one, `reward` stays empty and so does the
    // list handed to `AwardRecords`.
    if (const auto award = team.sets.Add(team.sets.Get(payload.at("cardSetId")), PositionsIn(payload.at("itemsToAdd")),
                                         payload.at("autoComplete")))
        reward.awards.push_back(*award);
    Json record = SetDetail(team, payload);
    Put(record, "awardItems", AwardRecords(team.club, reward));
    return record;
}

Json RemoveFromSet(CardTeam& team, const Json& payload)
{
    std::vector<std::int64_t> cardIds;
    // Only the card ids are passed on, yet each position must still carry its slot id and number,
    // because `PositionsIn` reads them with `at`.
    for (const Addition& position : PositionsIn(payload.at("itemsToRemove")))
        cardIds.push_back(position.cardId);
    team.sets.Remove(team.sets.Get(payload.at("cardSetId")), cardIds);
    return SetDetail(team, payload);
}

Json UnchangedSet(CardTeam& team, const Json& payload)
{
    try {
        return SetDetail(team, payload);
    } catch (const Refusal&) {
        return RecordOf("cardSetData", RecordOf("pendingCardDeck", Json::array()));
    }
}

} // namespace sandbox::cardteam::replies
