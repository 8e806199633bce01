#pragma once

#include "sandbox/cardteam/world/Club.h"

#include <optional>

namespace sandbox::cardteam {

/// Cards handed over together, under a title.
struct Award {
    std::string title;
    std::vector<Card> cards;
    int nestedPackId = 0; ///< The item of the pack within a pack that they came from.
};

/// A pack whose cards are picked round by round.
struct Draft {
    Card pack;
    int rounds = 0;
    int picksAllowed = 0;
    int round = 1;
    std::vector<Card> offer; ///< Empty once the draft is over.
    std::vector<Card> picked;
};

/// What opening a pack or picking from it led to.
struct Opening {
    std::vector<Award> awards;
    std::optional<Draft> draft;
};

/// Opens a club's packs.
class Packs {
public:
    explicit Packs(Club& club) : m_club(club) {}

    /// A draft pack stays the club's until its last round, and opening it again resumes it.
    Opening Open(std::int64_t packId);
    Opening Pick(std::int64_t packId, const std::vector<int>& itemIds);

    std::optional<Draft> FindDraft(std::int64_t packId) const;

private:
    std::vector<Card> Draw(const Item& pack);
    void Unpack(const Item& pack, bool nested, std::vector<Award>& awards);

    Club& m_club;
    std::map<std::int64_t, Draft> m_drafts;
};

} // namespace sandbox::cardteam
