#pragma once

#include "sandbox/Teams.h"
#include "sandbox/core/Service.h"

#include <optional>

namespace sandbox::franchise {

enum class AdminLevel { None, Owner, Admin };
enum class Forced { Home, Away, Nobody };

/// A team as it plays in one league; a relocated one no longer has its own names.
struct Club {
    std::int64_t id;
    Team team;
};

/// A player in a league.
struct Member {
    std::int64_t id;
    std::string name;
    std::int64_t club = 0; ///< 0 for a member without a team.
    AdminLevel level = AdminLevel::None;
    bool online = false;
    bool ready = false;
    int autoPilotWeeks = 0;
    int capPenalty = 0;
    int overall = 1;
    int legacyScore = 0;
};

struct Score {
    int home;
    int away;
};

/// One game of the season.
struct Game {
    int key;
    int week; ///< Counted through the whole season, from 0.
    std::int64_t home;
    std::int64_t away;
    std::optional<Score> score;
    Forced forced = Forced::Nobody;
};

/// A club's results so far.
struct Standing {
    int wins = 0;
    int losses = 0;
    int ties = 0;
    int pointsFor = 0;
    int pointsAgainst = 0;
};

/// A week as the gateway numbers it: stage 0 is the preseason, and each stage counts from 0.
struct Week {
    int stage;
    int index;

    static Week Of(int seasonWeek);
    std::string Title() const;
};

/// A way to answer the league's pending request; the value is the answer's key.
enum class Answer { Ready = 11, NextWeek, Force };

/// One league with its rules. An action that the caller may not take throws `Refusal`.
struct League {
    static constexpr int kPreseasonWeeks = 3;
    static constexpr int kSeasonWeeks = 20;

    std::uint64_t id;
    std::string name;
    int year;
    int skillLevel;
    int quarterLength;
    Time created;
    Time advanced;
    int week = 0; ///< `kSeasonWeeks` is the offseason.
    std::vector<Club> clubs;
    std::vector<Member> members;
    std::vector<Game> games;

    void StartSeason();
    void Play(Game& game) const;
    void Advance(Time now);

    const Club* FindClub(std::int64_t clubId) const;
    const Member* CoachOf(std::int64_t clubId) const;
    const Member& Owner() const;
    Member& MemberOf(std::int64_t userId);
    Standing StandingOf(std::int64_t clubId) const;
    std::string SeasonText() const;

    /// Changes with every advance, so that an answer from an older hub is turned down.
    int RequestId() const { return year * 100 + week; }
    std::vector<Answer> AnswersFor(const Member& caller) const;
    bool CanForce(const Member& caller, const Game& game) const;

    void Submit(Member& caller, int requestId, Answer answer, Time now);
    void SetAutoPilot(const Member& caller, std::int64_t userId, int weeks);
    void ClearCapPenalties(const Member& caller, std::int64_t userId);
    void Boot(const Member& caller, std::int64_t userId);
    void AddAdmin(const Member& caller, std::int64_t userId);
    void RemoveAdmin(const Member& caller, std::int64_t userId);
    void Transfer(Member& caller, std::int64_t userId);
    void Force(const Member& caller, int gameKey, Forced winner);
};

/// The leagues in which a persona starts out.
std::vector<League> StartingLeagues(const Persona& persona, Time now);

} // namespace sandbox::franchise
