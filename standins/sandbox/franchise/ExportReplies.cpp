/*
 * Makes up a league's exports from the league's state and from dice, without storing the result.
 * Clubs, standings and games come from the League as they are, while players, ratings and
 * statistics are drawn from dice built on league, club, player or game numbers. Roster and
 * statistics take a player's identity from one helper, so a rosterId has the same name and
 * position in both. A table of stat sheets drives the weekly statistics, and the lists go out in
 * one common wrapper.
 */
#include "sandbox/franchise/ExportReplies.h"

#include "sandbox/core/Dice.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sandbox::franchise {
namespace {

constexpr int kRosterSize = 53;
constexpr int kFreeAgents = 240;

// The sheets below find their players by place in this list.
constexpr const char* kPositions[] = {"QB", "HB", "HB", "WR", "WR", "WR", "TE", "K",  "P",  "DE", "DE", "DT", "LB",
                                      "LB", "LB", "CB", "CB", "FS", "SS", "DT", "LT", "LG", "C",  "RG", "RT", "FB"};
constexpr const char* kFirstNames[] = {"Ansel", "Brody", "Caius",  "Dorian", "Emeric",  "Fitz",  "Garrick", "Hollis",
                                       "Idris", "Jory",  "Kellan", "Lucan",  "Merritt", "Niall", "Osric",   "Perrin"};
constexpr const char* kNameStarts[] = {"Ash", "Brack", "Cald", "Dray", "Elm", "Farr", "Gant", "Harl", "Kest", "Thorn"};
constexpr const char* kNameEnds[] = {"enby", "erwick", "ovane", "amere", "isford", "ulow", "eholt", "ydale"};

constexpr Figure kPlayerFigures[] = {{"age", 21, 36},        {"height", 68, 80},    {"weight", 175, 340},
                                     {"jerseyNum", 1, 99},   {"yearsPro", 0, 14},   {"contractYearsLeft", 1, 5},
                                     {"capHit", 600, 32000}, {"injuryLength", 0, 2}};
constexpr const char* kRatings[] = {"overallRating",   "speedRating",       "accelerationRating", "agilityRating",
                                    "strengthRating",  "awarenessRating",   "staminaRating",      "toughnessRating",
                                    "jumpingRating",   "carryingRating",    "catchingRating",     "routeRating",
                                    "releaseRating",   "breakTackleRating", "throwPowerRating",   "throwShortRating",
                                    "throwDeepRating", "runBlockRating",    "passBlockRating",    "tackleRating",
                                    "pursuitRating",   "hitPowerRating",    "manCoverageRating",  "zoneCoverageRating",
                                    "passRushRating",  "kickPowerRating",   "kickAccuracyRating", "returnRating"};

Json Wrapped(const char* listKey, Json list)
{
    return {{listKey, std::move(list)}, {"message", ""}, {"success", true}};
}

// Takes one draw for each figure, in table order. Inserting or moving a figure therefore changes
// the numbers that the same dice give afterwards.
void AddFigures(Json& entry, std::span<const Figure> figures, Dice& dice)
{
    for (const Figure& figure : figures)
        entry[figure.key] = dice.Between(figure.low, figure.high);
}

/// What names a player, the same in every export.
Json Player(const League& league, std::int64_t clubId, int place)
{
    // Club 1005 and place 7 give 5 * 1000 + 7 = 5007; free agents, with club 0, get 0 to 239. Ids
    // stay apart as long as places stay below 1000, clubs differ in their last three digits and
    // none ends in 000.
    const std::int64_t rosterId = clubId % 1000 * 1000 + place;
    Dice dice(league.id, rosterId);
    // The first two picks are statements of their own because C++ does not fix the order in which
    // function arguments are evaluated. Inside the format call, the draws could change places.
    const std::string first = dice.Pick(kFirstNames);
    const std::string start = dice.Pick(kNameStarts);
    // Positions repeat after the list's 26 entries, so places 0, 26 and 52 of a roster are all
    // "QB".
    return {{"rosterId", rosterId},
            {"teamId", clubId},
            {"fullName", fmt::format("{} {}{}", first, start, dice.Pick(kNameEnds))},
            {"position", kPositions[place % std::size(kPositions)]}};
}

// Weeks after the league's current one are left out even when asked for. An index of -1 ignores
// the stage too and takes everything up to and including the current week.
bool IsIn(const League& league, const Game& game, Week week)
{
    const Week own = Week::Of(game.week);
    return game.week <= league.week && (week.index == -1 || (own.stage == week.stage && own.index == week.index));
}

// scheduleId is the game's key in both the schedule and the statistics, so that a reader can join
// the two.
Json GameKeys(const Game& game)
{
    const Week week = Week::Of(game.week);
    return {{"scheduleId", game.key}, {"stageIndex", week.stage}, {"weekIndex", week.index}};
}

} // namespace

// Built at the first call and kept, so the span stays valid from then on. firstPlayer and players
// cut a run out of the position list: 1 and 6 on the receiving sheet mean places 1 to 6, which are
// HB, HB, WR, WR, WR, TE. Reordering that list would hand a sheet the wrong players. Figures are
// drawn independently, so ranges that depend on each other must not cross: completions end at 28,
// where attempts begin.
std::span<const StatSheet> StatSheets()
{
    // clang-format off
    static const StatSheet sheets[] = {
        {"CareerMode_GetWeeklyPassingStatsExport", "passingStats", "passingStatsPerGameEstimate", 0, 1,
         {{"attempts", 28, 45}, {"completions", 14, 28}, {"yards", 140, 410}, {"touchdowns", 0, 4}, {"picks", 0, 3}}},
        {"CareerMode_GetWeeklyRushingStatsExport", "rushingStats", "rushingStatsPerGameEstimate", 0, 3,
         {{"attempts", 2, 24}, {"yards", 20, 150}, {"touchdowns", 0, 2}, {"fumbles", 0, 1}, {"longest", 4, 20}}},
        {"CareerMode_GetWeeklyReceivingStatsExport", "receivingStats", "receivingStatsPerGameEstimate", 1, 6,
         {{"catches", 2, 9}, {"yards", 25, 130}, {"touchdowns", 0, 1}, {"drops", 0, 2}, {"longest", 8, 25}}},
        {"CareerMode_GetWeeklyDefensiveStatsExport", "defensiveStats", "defensiveStatsPerGameEstimate", 9, 11,
         {{"tackles", 0, 11}, {"sacks", 0, 2}, {"picks", 0, 1}, {"deflections", 0, 3}, {"forcedFumbles", 0, 1}}},
        {"CareerMode_GetWeeklyKickingStatsExport", "kickingStats", "kickingStatsPerGameEstimate", 7, 1,
         {{"attempts", 3, 4}, {"made", 1, 3}, {"longest", 24, 58}, {"extraPoints", 1, 5}, {"touchbacks", 0, 6}}},
        {"CareerMode_GetWeeklyPuntingStatsExport", "puntingStats", "puntingStatsPerGameEstimate", 8, 1,
         {{"punts", 3, 6}, {"yards", 130, 260}, {"longest", 45, 68}, {"inside20", 0, 3}, {"blocked", 0, 1}}},
        {"CareerMode_GetWeeklyTeamStatsExport", "teamStats", "teamStatsPerGameEstimate", -1, 1,
         {{"firstDowns", 12, 29}, {"passYards", 140, 410}, {"rushYards", 50, 220}, {"turnovers", 0, 4},
          {"penalties", 2, 11}, {"penaltyYards", 15, 95}, {"possessionSeconds", 1400, 2200}}},
    };
    // clang-format on
    return sheets;
}

Json TeamsExport(const League& league)
{
    Json teams = Json::array();
    for (const Club& club : league.clubs) {
        // Null for a club that no member runs; its userName is then empty.
        const Member* coach = league.CoachOf(club.id);
        teams.push_back({{"teamId", club.id},
                         {"cityName", club.team.city},
                         {"nickName", club.team.nickname},
                         {"abbreviation", club.team.abbreviation},
                         {"conference", club.team.conference},
                         {"division", club.team.division},
                         {"primaryColor", club.team.primary},
                         {"secondaryColor", club.team.secondary},
                         {"userName", coach ? coach->name : ""},
                         {"season", league.SeasonText()}});
    }
    return Wrapped("teams", std::move(teams));
}

Json StandingsExport(const League& league)
{
    Json standings = Json::array();
    for (const Club& club : league.clubs) {
        const Standing standing = league.StandingOf(club.id);
        standings.push_back({{"teamId", club.id},
                             {"teamName", club.team.nickname},
                             {"wins", standing.wins},
                             {"losses", standing.losses},
                             {"ties", standing.ties},
                             {"pointsFor", standing.pointsFor},
                             {"pointsAgainst", standing.pointsAgainst}});
    }
    return Wrapped("standings", std::move(standings));
}

Json RosterExport(const League& league, const Club* club)
{
    // Without a club, 0 serves as the id, and both the number of players and the ceiling of their
    // ratings change: 240 players rated up to 78 instead of 53 up to 99.
    const std::int64_t clubId = club ? club->id : 0;
    // These dice run through the whole list for figures and ratings, apart from the dice that
    // Player makes for names. A change to the figures or ratings shifts the numbers that follow
    // but leaves the names alone.
    Dice dice(league.id, clubId);
    Json players = Json::array();
    for (int place = 0; place < (club ? kRosterSize : kFreeAgents); ++place) {
        Json player = Player(league, clubId, place);
        AddFigures(player, kPlayerFigures, dice);
        for (const char* rating : kRatings)
            player[rating] = dice.Between(42, club ? 99 : 78);
        players.push_back(std::move(player));
    }
    return Wrapped("roster", std::move(players));
}

Json ScheduleExport(const League& league, Week week)
{
    Json games = Json::array();
    for (const Game& game : league.games) {
        if (!IsIn(league, game, week))
            continue;
        // A game of the current week may have no score yet. It is still listed, with a default
        // score, and "played" tells it from a real result.
        const Score score = game.score.value_or(Score{});
        Json entry = GameKeys(game);
        entry.update({{"homeTeamId", game.home},
                      {"awayTeamId", game.away},
                      {"homeScore", score.home},
                      {"awayScore", score.away},
                      {"played", game.score.has_value()}});
        games.push_back(std::move(entry));
    }
    return Wrapped("games", std::move(games));
}

Json StatsExport(const League& league, Week week, const StatSheet& sheet)
{
    Json lines = Json::array();
    for (const Game& game : league.games) {
        // Unlike the schedule, the statistics skip games that have not been played.
        if (!game.score || !IsIn(league, game, week))
            continue;
        // Adding firstPlayer gives sheets that start at different places different dice for the
        // same game. The home club's lines are drawn first and the away club's go on from the same
        // dice, so the order of the loops is part of the result.
        Dice dice(league.id + sheet.firstPlayer, game.key);
        for (const std::int64_t clubId : {game.home, game.away}) {
            // The team sheet has -1 and 1, so the loop runs once, at place -1, and the line
            // carries a teamId and no player.
            for (int place = sheet.firstPlayer; place < sheet.firstPlayer + sheet.players; ++place) {
                Json line = place < 0 ? Json{{"teamId", clubId}} : Player(league, clubId, place);
                line.update(GameKeys(game));
                AddFigures(line, sheet.figures, dice);
                lines.push_back(std::move(line));
            }
        }
    }
    return Wrapped(sheet.listKey, std::move(lines));
}

Json ExportEstimates(const League& league)
{
    // Bytes, as measured on the replies above.
    const auto clubs = league.clubs.size();
    Json estimates{{"leagueTotalEstimate", 80},
                   {"leagueTeamTotalEstimate", 230 * clubs},
                   {"standingsTotalEstimate", 105 * clubs},
                   {"rosterDataPerPlayerEstimate", 780},
                   {"scheduleDataPerGameEstimate", 140}};
    // Two clubs a game, `players` lines a club and 200 bytes a line: the defensive sheet comes to
    // 2 * 11 * 200 = 4400.
    for (const StatSheet& sheet : StatSheets())
        estimates[sheet.estimateKey] = 2 * sheet.players * 200;
    return estimates;
}

Json PlayerCounts(const League& league)
{
    // With 32 clubs this is 53 * 32 = 1696, and the total is 1936. RosterExport loops over the
    // same constants, so the counts agree with the lists.
    const auto rostered = kRosterSize * league.clubs.size();
    return {{"freeAgentCount", kFreeAgents},
            {"practiceSquadCount", 0},
            {"rosterCount", rostered},
            {"totalCount", rostered + kFreeAgents}};
}

} // namespace sandbox::franchise
