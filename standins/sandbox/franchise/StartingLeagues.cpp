/*
 * Builds the leagues with which a persona begins by taking each row of a fixed table forward to
 * its week. Build works in order: clubs, season, advances, some results of the current week, then
 * members. The first club is the player's and the following ones go to the rivals in turn, a
 * pairing by index on which the helpers rely. A persona without leagues gets an empty list.
 */
#include "sandbox/core/Dice.h"
#include "sandbox/franchise/League.h"

#include <algorithm>

namespace sandbox::franchise {
namespace {

using namespace std::chrono_literals;

struct Plan {
    std::uint64_t id;
    const char* name;
    AdminLevel playerLevel;
    // Counted from 1; AddClubs takes one off to get the place in the list.
    int playerTeam;
    int clubs;
    // Counts the player too. With 13 names in `kRivals` it can be at most 14, and it may not
    // exceed `clubs`, since rival number `index` takes the club at `index + 1`.
    int members;
    int week;
    int skillLevel;
    int quarterLength;
    std::chrono::days age;
    std::chrono::minutes sinceAdvance;
};

// Not in order of age, and one id is too large for a double: the app has to cope with both.
constexpr Plan kPlans[] = {
    {2204518, "Old Friends League", AdminLevel::None, 8, 8, 6, 14, 1, 5, std::chrono::days(95), 75h},
    {4471902, "Sunday Night Dynasty", AdminLevel::Owner, 18, 32, 14, 9, 3, 8, std::chrono::days(21), 5h},
    {1180377, "Long Rebuild", AdminLevel::Owner, 24, 32, 1, League::kSeasonWeeks, 0, 4, std::chrono::days(300), 400h},
    {9007199254740993, "Night Shift Gridiron", AdminLevel::Admin, 13, 16, 9, 2, 2, 6, std::chrono::days(48), 42min},
};

constexpr const char* kRivals[] = {"BlitzMarrow",  "CoachQuillfeather", "DeepBallDessa", "FourthAndLong_Fen",
                                   "GridironGale", "HurryUpHollis",     "IronToeIvo",    "JukeboxJunia",
                                   "KneelDownKip", "LateralLumi",       "MudBowlMott",   "NickelNadja",
                                   "OnsideOrrin"};

constexpr std::int64_t kFirstClubId = 760'086'000;
constexpr std::int64_t kFirstRivalId = 1'004'200'000'001;

/// The player's team comes first.
void AddClubs(League& league, const Plan& plan)
{
    const auto& teams = Teams();
    for (int index = 0; index < plan.clubs; ++index) {
        // Team 8 starts at place 7, followed by 12 and 17, wrapping round at the end of the list.
        // No team comes twice as long as the list has at least `clubs` entries and its size is no
        // multiple of five.
        const Team& team = teams[(plan.playerTeam - 1 + index * 5) % teams.size()];
        league.clubs.push_back({kFirstClubId + team.id, team});
    }
}

Member Rival(const League& league, int index, Dice& dice)
{
    // Braced initialisers run in order, and so do the dice throws in them; adding or moving one
    // shifts the values drawn after it.
    return {.id = kFirstRivalId + index,
            .name = kRivals[index],
            .club = league.clubs[index + 1].id,
            .online = dice.OneIn(2),
            .ready = index % 3 == 1,
            .autoPilotWeeks = index % 4 == 2 ? dice.Between(2, 6) : 0,
            .capPenalty = index % 2 == 1 ? dice.Between(12, 480) * 2'500 : 0,
            .overall = dice.Between(3, 28),
            .legacyScore = dice.Between(20, 900) * 25};
}

void AddMembers(League& league, const Plan& plan, const Persona& persona)
{
    Dice dice(plan.id, 1);
    for (int index = 0; index < plan.members - 1; ++index)
        league.members.push_back(Rival(league, index, dice));
    // Makes the first rival the owner unless the player already is, so that a league has one owner
    // and not two.
    if (!league.members.empty())
        league.members[0].level = plan.playerLevel == AdminLevel::Owner ? AdminLevel::Admin : AdminLevel::Owner;

    const Member player{.id = persona.id,
                        .name = std::string(persona.name),
                        .club = league.clubs[0].id,
                        .level = plan.playerLevel,
                        .online = true,
                        .capPenalty = 48'210,
                        .overall = dice.Between(12, 30),
                        .legacyScore = dice.Between(300, 900) * 25};
    league.members.insert(league.members.begin() + plan.members / 2, player);
}

/// A relocated team and a member who has none yet.
void AddOddities(League& league)
{
    // The club holds its own copy of the team, so the shared list keeps its names. The team's id
    // and colour stay as they were.
    Team& moved = league.clubs[3].team;
    moved.city = "Fennick Sound";
    moved.nickname = "Drifters";
    moved.abbreviation = "FNS";
    // The player was inserted in the middle, so with three or more members the last one is a
    // rival.
    league.members.back().club = 0;
}

League Build(const Plan& plan, const Persona& persona, Time now)
{
    League league{plan.id, plan.name, 2027, plan.skillLevel, plan.quarterLength, now - plan.age};
    AddClubs(league, plan);
    league.StartSeason();
    while (league.week < plan.week)
        league.Advance(now - plan.sinceAdvance);
    // Leaves the current week partly played: key 1404 ends in 04, and 4 % 3 is 1, so that game
    // gets a score, while 1405 does not.
    for (Game& game : league.games)
        if (game.week == league.week && game.key % 100 % 3 == 1)
            league.Play(game);
    AddMembers(league, plan, persona);
    if (plan.playerLevel == AdminLevel::Admin)
        AddOddities(league);
    return league;
}

} // namespace

std::vector<League> StartingLeagues(const Persona& persona, Time now)
{
    std::vector<League> leagues;
    if (persona.hasLeagues)
        for (const Plan& plan : kPlans)
            leagues.push_back(Build(plan, persona, now));
    return leagues;
}

} // namespace sandbox::franchise
