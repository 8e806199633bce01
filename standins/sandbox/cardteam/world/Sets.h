#pragma once

#include "sandbox/cardteam/world/Packs.h"

namespace sandbox::cardteam {

/// Some positions of a set that all want the same item or wildcard.
struct Slot {
    int id = 0;
    const Item* wanted = nullptr;
    std::vector<std::int64_t> placed; ///< A card id for each position; 0 where it is empty.
};

/// Cards to be traded in for a reward.
struct CardSet {
    int id = 0;
    std::string title;
    std::string description;
    const Item* reward = nullptr;
    std::vector<Slot> slots;
    bool repeatable = false;
    bool returnsItems = false;    ///< Its cards come back, bound.
    bool completesItself = false; ///< It pays out with its last card, without being redeemed.
    Time opened;
    std::optional<Time> closes;
    int completions = 0;

    /// The id of the card that stands for it in the list, which names it as well as `id` does.
    std::int64_t InstanceId() const { return kHugeId + 1'000'000 + 2 * id; }
};

/// A card offered for a place in a set.
struct Addition {
    int slotId = 0;
    int position = 0; ///< Counted within the slot.
    std::int64_t cardId = 0;
};

/// A club's progress with the sets on offer.
class Sets {
public:
    explicit Sets(Club& club);

    /// Those that can still be completed, newest first.
    std::vector<const CardSet*> Open() const;
    /// By either kind of id; refuses an unknown one.
    CardSet& Get(std::int64_t id);
    CardSet& Titled(std::string_view title);

    /// The set's slots with the cheapest spare cards that fit filled into their empty positions.
    std::vector<Slot> Suggested(const CardSet& set) const;
    /// The slot with room for the card, if any; a slot that names the item comes before a wildcard.
    const Slot* SlotFor(const CardSet& set, const Card& card) const;

    /// Places all the cards or none. The reward comes when that completes the set.
    std::optional<Award> Add(CardSet& set, const std::vector<Addition>& additions, bool redeem);
    void Remove(CardSet& set, const std::vector<std::int64_t>& cardIds);

private:
    struct Want {
        const Item* item;
        int count = 1;
        int placed = 0;
    };
    CardSet& Offer(std::string title, std::string description, const Item& reward, const std::vector<Want>& wants);
    void OfferExchanges();
    void OfferTeams();
    Award Complete(CardSet& set);

    Club& m_club;
    std::vector<CardSet> m_sets;
};

} // namespace sandbox::cardteam
