#pragma once

#include "sandbox/cardteam/world/Catalog.h"
#include "sandbox/core/Dice.h"
#include "sandbox/core/Service.h"

#include <map>

namespace sandbox::cardteam {

inline constexpr std::int64_t kStartingCoins = 1'250'000;
/// 2^53 + 1, the first whole number that a double cannot hold. The binder's best card has this id, and so has the
/// auction that ends first.
inline constexpr std::int64_t kHugeId = 9'007'199'254'740'993;

/// One copy of an item.
struct Card {
    enum class Source { None, Pack, Auction, StarterPack, Objective, Set, Draft };
    enum class Place { Binder, Auction, Set };

    std::int64_t id = 0;
    const Item* item = nullptr;
    Source source = Source::None;
    Time acquired;
    bool bound = false; ///< It cannot be sold.
    Place place = Place::Binder;
};

/// What a persona owns: coins, cards, unopened packs, and the lineup made of those cards.
class Club {
public:
    Club(const Persona& persona, Time start);

    const Persona& owner;
    Time now;
    Dice dice;
    std::int64_t coins = kStartingCoins;
    std::map<std::int64_t, Card> cards;
    /// By position, the starter first.
    std::map<int, std::vector<std::int64_t>> lineup;

    /// A new copy that nobody owns yet.
    Card Mint(const Item& item);
    Card& Receive(Card card, Card::Source source);
    Card& Give(const Item& item, Card::Source source = Card::Source::Objective);

    /// Each refuses when the club has no such card; `Spare` also when it is in the lineup, a set or an auction.
    Card& Owned(std::int64_t cardId);
    Card& Spare(std::int64_t cardId);
    bool IsSpare(const Card& card) const;

    /// What the binder shows, best first: everything but packs and cards placed in sets.
    std::vector<const Card*> Binder() const;
    /// Newest first.
    std::vector<const Card*> Packs() const;

    /// 0 for a starter; -1 outside the lineup.
    int Depth(const Card& card) const;
    void SetDepth(std::int64_t cardId, int position, int depth);

    /// Refuses when the coins don't reach.
    void Spend(std::int64_t amount);

private:
    void SeedLineup();
    void SeedBench();
    Card& Seed(const Item& item, Card::Source source, int leastDaysAgo, int mostDaysAgo);

    std::int64_t m_nextId = 48'000'001;
};

} // namespace sandbox::cardteam
