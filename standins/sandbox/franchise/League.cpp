/*
 * Runs a league's season: draws up the fixtures, plays each week's games with dice, and carries
 * out what members ask for once it has checked that they may. Submit records an answer and, when
 * nobody is waited for or the answer is to force, calls Advance, which scores the current week,
 * resets the members and moves on, starting a new season when the year is over. Member actions
 * throw a Refusal before they change anything.
 */
#include "sandbox/franchise/League.h"

#include "sandbox/core/Dice.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox::franchise {
namespace {

constexpr int kMaxAutoPilotWeeks = 20;

void Require(bool allowed, const char* otherwise)
{
    if (!allowed)
        throw Refusal{otherwise};
}

void RequireAdmin(const Member& caller)
{
    Require(caller.level != AdminLevel::None, "Only a commissioner may do that.");
}

void RequireOwner(const Member& caller)
{
    Require(caller.level == AdminLevel::Owner, "Only the league's owner may do that.");
}

// Null when nothing matches, otherwise a pointer into the list itself, good only until the list
// changes.
template <class List, class Key, class Field>
auto* Find(List& list, const Key& key, Field field)
{
    const auto found = std::ranges::find(list, key, field);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

// Season week 0 becomes {0, 0}, titled "Preseason Week 1"; the first week after the preseason
// becomes {1, 0}, titled "Week 1".
Week Week::Of(int seasonWeek)
{
    return seasonWeek < League::kPreseasonWeeks ? Week{0, seasonWeek} : Week{1, seasonWeek - League::kPreseasonWeeks};
}

std::string Week::Title() const
{
    return fmt::format("{}Week {}", stage == 0 ? "Preseason " : "", index + 1);
}

void League::StartSeason()
{
    // A round robin: one club stays put while the others move round it.
    std::vector<std::int64_t> circle;
    for (const Club& club : clubs)
        circle.push_back(club.id);

    week = 0;
    games.clear();
    for (int round = 0; round < kSeasonWeeks; ++round) {
        // Clubs A B C D meet as A-D and B-C; the rotation below then makes the circle A C D B,
        // which gives A-B and C-D. The rotation names the third position, so there must be at
        // least two clubs.
        for (int pair = 0; pair < std::ssize(circle) / 2; ++pair) {
            // Round 0, pair 3 gets key 103. Keys stay unique for up to 100 pairs a round.
            Game game{(round + 1) * 100 + pair, round, circle[pair], circle[circle.size() - 1 - pair]};
            // The swap lets the club that stays put alternate between home and away.
            if ((round + pair) % 2 != 0)
                std::swap(game.home, game.away);
            games.push_back(game);
        }
        std::rotate(circle.begin() + 1, circle.begin() + 2, circle.end());
    }
}

void League::Play(Game& game) const
{
    Dice dice(id + year, game.key);
    const auto points = [&dice] {
        const int touchdowns = dice.Between(1, 5);
        return 7 * touchdowns + 3 * dice.Between(0, 3);
    };
    // Braces are evaluated from left to right, so the home side draws first.
    Score score{points(), points()};
    // A forced side wins by at least 3: 14 to 27 becomes 30 to 27, while 35 to 27 stays.
    if (game.forced == Forced::Home)
        score.home = std::max(score.home, score.away + 3);
    if (game.forced == Forced::Away)
        score.away = std::max(score.away, score.home + 3);
    game.score = score;
}

void League::Advance(Time now)
{
    // Games are picked by the current week, so they must be played before the counter moves below.
    for (Game& game : games)
        if (game.week == week && !game.score)
            Play(game);
    for (Member& member : members) {
        member.ready = false;
        member.autoPilotWeeks = std::max(0, member.autoPilotWeeks - 1);
    }
    advanced = now;
    // The week equal to kSeasonWeeks has no games: it is the offseason, and the step after it
    // opens the next year.
    if (++week > kSeasonWeeks) {
        ++year;
        StartSeason();
    }
}

const Club* League::FindClub(std::int64_t clubId) const
{
    return Find(clubs, clubId, &Club::id);
}

const Member* League::CoachOf(std::int64_t clubId) const
{
    return Find(members, clubId, &Member::club);
}

const Member& League::Owner() const
{
    // Not tested for null, so the league must have an owner. Transfer appoints the new one before
    // the old one steps down, and Boot and RemoveAdmin refuse to take the owner away.
    return *Find(members, AdminLevel::Owner, &Member::level);
}

Member& League::MemberOf(std::int64_t userId)
{
    Member* member = Find(members, userId, &Member::id);
    Require(member, "That player is not a member of this league.");
    return *member;
}

Standing League::StandingOf(std::int64_t clubId) const
{
    Standing standing;
    for (const Game& game : games) {
        // Only the current stage counts, so preseason results drop out once the regular weeks
        // begin.
        if (!game.score || Week::Of(game.week).stage != Week::Of(week).stage)
            continue;
        if (game.home != clubId && game.away != clubId)
            continue;
        const int own = game.home == clubId ? game.score->home : game.score->away;
        const int other = game.score->home + game.score->away - own;
        ++(own > other ? standing.wins : own < other ? standing.losses : standing.ties);
        standing.pointsFor += own;
        standing.pointsAgainst += other;
    }
    return standing;
}

std::string League::SeasonText() const
{
    return fmt::format("{} · {}", year, week == kSeasonWeeks ? "Offseason" : Week::Of(week).Title());
}

std::vector<Answer> League::AnswersFor(const Member& caller) const
{
    if (members.size() == 1)
        return {Answer::NextWeek};
    if (caller.level == AdminLevel::None)
        return {Answer::Ready};
    return {Answer::Ready, Answer::Force};
}

bool League::CanForce(const Member& caller, const Game& game) const
{
    return caller.level != AdminLevel::None && game.week == week && !game.score;
}

void League::Submit(Member& caller, int requestId, Answer answer, Time now)
{
    Require(requestId == RequestId(), "The league has already moved on.");
    Require(std::ranges::count(AnswersFor(caller), answer) != 0, "That answer is not open to you.");
    // Set before the check below, so that the last member to answer moves the league on in the
    // same call. `caller` has to be the entry in `members` and not a copy, since the check reads
    // the list.
    caller.ready = true;
    const auto waitsForNobody = [](const Member& member) { return member.ready || member.autoPilotWeeks > 0; };
    if (answer == Answer::Force || std::ranges::all_of(members, waitsForNobody))
        Advance(now);
}

void League::SetAutoPilot(const Member& caller, std::int64_t userId, int weeks)
{
    // Members may set their own auto-pilot without being a commissioner; 0 weeks ends it.
    if (userId != caller.id)
        RequireAdmin(caller);
    Require(weeks >= 0 && weeks <= kMaxAutoPilotWeeks, "Auto-pilot lasts 20 weeks at most.");
    MemberOf(userId).autoPilotWeeks = weeks;
}

void League::ClearCapPenalties(const Member& caller, std::int64_t userId)
{
    RequireAdmin(caller);
    MemberOf(userId).capPenalty = 0;
}

void League::Boot(const Member& caller, std::int64_t userId)
{
    RequireAdmin(caller);
    Require(userId != caller.id, "You cannot remove yourself.");
    if (MemberOf(userId).level != AdminLevel::None)
        RequireOwner(caller);
    // Erasing can shift the members behind, so `caller` may refer to another one afterwards and
    // must not be read.
    std::erase_if(members, [userId](const Member& member) { return member.id == userId; });
}

void League::AddAdmin(const Member& caller, std::int64_t userId)
{
    RequireAdmin(caller);
    Member& member = MemberOf(userId);
    Require(member.level == AdminLevel::None, "That member is already a commissioner.");
    member.level = AdminLevel::Admin;
}

void League::RemoveAdmin(const Member& caller, std::int64_t userId)
{
    RequireOwner(caller);
    Member& member = MemberOf(userId);
    Require(member.level == AdminLevel::Admin, "That member is not a commissioner.");
    member.level = AdminLevel::None;
}

void League::Transfer(Member& caller, std::int64_t userId)
{
    RequireOwner(caller);
    Require(userId != caller.id, "You already own this league.");
    MemberOf(userId).level = AdminLevel::Owner;
    caller.level = AdminLevel::Admin;
}

void League::Force(const Member& caller, int gameKey, Forced winner)
{
    RequireAdmin(caller);
    Game* game = Find(games, gameKey, &Game::key);
    Require(game && CanForce(caller, *game), "That game's result can no longer be forced.");
    // Nothing is scored here; Play applies the choice when the week is advanced.
    game->forced = winner;
}

} // namespace sandbox::franchise
