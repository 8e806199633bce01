/*
 * Turns a league into the JSON for the league list and the league screens. ListEntry makes one
 * summary, while Hub puts together the full picture, largely from the helpers above it. Both only
 * read: League itself is asked who coaches a club, how it stands and what the viewer may do. The
 * viewer shapes the answers on offer, the games that can be forced and the admin level sent. Club
 * ids tell clubs apart within a league, whereas the team's own id goes out as the logo.
 */
#include "sandbox/franchise/LeagueReplies.h"

#include "sandbox/franchise/ExportReplies.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sandbox::franchise {
namespace {

// Drops fractions of a second, so the JSON holds whole numbers. It serves both points in time,
// given as the time since the epoch, and the gap between two of them.
std::int64_t Seconds(Time::duration duration)
{
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

// Skips the first character of the team's colour and reads the rest as hexadecimal: "#1A2B3C"
// becomes 0x1A2B3C, or 1715004. Text with no hex digit there makes `std::stoi` throw.
int Colour(const Team& team)
{
    return std::stoi(team.primary.substr(1), nullptr, 16);
}

const char* Title(Answer answer)
{
    return answer == Answer::Ready ? "Ready to Advance" : answer == Answer::NextWeek ? "Next Week" : "Force Advance";
}

// Offers a single request, whose id joins the league's year and week, such as 202714 for week 14
// of 2027. Submit takes that id together with the chosen key; the enum goes out as its number, 11
// to 13.
Json Requests(const League& league, const Member& viewer)
{
    Json answers = Json::array();
    for (const Answer answer : league.AnswersFor(viewer))
        answers.push_back({{"responseKey", answer}, {"title", Title(answer)}});
    return Json::array({{{"requestId", league.RequestId()}, {"responseList", answers}}});
}

Json Weeks(const League& league)
{
    Json weeks = Json::array();
    // Includes the current week. The second condition matters in the offseason, when `league.week`
    // is 20 and the list has to end at week 19.
    for (int number = 0; number <= league.week && number < League::kSeasonWeeks; ++number) {
        int played = 0;
        for (const Game& game : league.games)
            played += game.week == number && game.score;
        const Week week = Week::Of(number);
        weeks.push_back({{"gamesPlayedCount", played},
                         {"gamesPlayerStatsCount", played},
                         {"gameTotalCount", league.clubs.size() / 2},
                         {"stageIndex", week.stage},
                         {"weekIndex", week.index},
                         {"weekTitle", week.Title()}});
    }
    return weeks;
}

/// `side` is "home" or "away", with which each of a side's keys begins.
void AddSide(Json& info, const std::string& side, const League& league, const Club& club)
{
    const Member* coach = league.CoachOf(club.id);
    const Standing standing = league.StandingOf(club.id);
    info[side + "Team"] = club.id;
    info[side + "CityName"] = club.team.city;
    info[side + "Name"] = club.team.nickname;
    info[side + "TeamLogoId"] = club.team.id;
    // The shift binds tighter than the mask, so 0x1A2B3C is sent as 26, 43 and 60.
    info[side + "TeamPrimaryColorRed"] = Colour(club.team) >> 16;
    info[side + "TeamPrimaryColorGreen"] = Colour(club.team) >> 8 & 0xFF;
    info[side + "TeamPrimaryColorBlue"] = Colour(club.team) & 0xFF;
    info[side + "Win"] = standing.wins;
    info[side + "Loss"] = standing.losses;
    info[side + "Tie"] = standing.ties;
    info[side + "UserId"] = coach ? coach->id : 0;
    info[side + "UserName"] = coach ? coach->name : "CPU";
    info[side == "home" ? "isHomeHuman" : "isAwayHuman"] = coach != nullptr;
}

// Both clubs must be in the league, since the pointers found are dereferenced at once. Texts put
// the away side first: a game that the home side won 24 to 17 reads "17 - 24" between the two
// abbreviations. Until there is a score, the result is empty.
Json GameInfo(const League& league, const Game& game)
{
    const Club& home = *league.FindClub(game.home);
    const Club& away = *league.FindClub(game.away);
    const Week week = Week::Of(game.week);
    Json info{{"isByeWeek", false},
              {"gameTime", "Sun 1:00 PM"},
              {"displayedWeek", week.Title()},
              {"forceWin", game.forced},
              {"matchup", fmt::format("{} at {}", away.team.nickname, home.team.nickname)},
              {"isGamePlayed", game.score.has_value()},
              {"result", game.score ? fmt::format("{} {} - {} {}", away.team.abbreviation, game.score->away,
                                                  game.score->home, home.team.abbreviation)
                                    : ""},
              {"week", week.index},
              {"weekType", week.stage},
              {"numberTimesPlayed", game.score ? 1 : 0},
              {"isBoxScoreUnavailable", !game.score}};
    AddSide(info, "home", league, home);
    AddSide(info, "away", league, away);
    return info;
}

// Takes just the games of the league's current week, and asks the league for each one whether this
// viewer may force it.
Json Schedule(const League& league, const Member& viewer)
{
    Json schedule = Json::array();
    for (const Game& game : league.games)
        if (game.week == league.week)
            schedule.push_back({{"canForceWin", league.CanForce(viewer, game)},
                                {"seasonGameInfo", GameInfo(league, game)},
                                {"seasonGameKey", game.key}});
    return schedule;
}

// Keyed by the user id as text, since JSON object keys are strings. A member whose club is not
// found still gets an entry, with an empty team name, colour 0 and logo -1. The owner counts as an
// admin too, because every level but None does.
Json Members(const League& league)
{
    Json members = Json::object();
    for (const Member& member : league.members) {
        const Club* club = league.FindClub(member.club);
        members[std::to_string(member.id)] = {
            {"defaultRequestActionTimeout", member.autoPilotWeeks > 0 ? std::to_string(member.autoPilotWeeks) : "Off"},
            {"autoPilot", member.autoPilotWeeks > 0},
            {"characterName", member.name},
            {"isCoach", true},
            {"isOwner", member.level == AdminLevel::Owner},
            {"isOnline", member.online},
            {"readyToAdvance", member.ready},
            {"teamName", club ? club->team.nickname : ""},
            {"userName", member.name},
            {"isAdmin", member.level != AdminLevel::None},
            {"salaryCapPenalty", member.capPenalty},
            {"teamPrimaryColor", club ? Colour(club->team) : 0},
            {"team", member.club},
            {"teamLogoId", club ? club->team.id : -1},
            {"adminLevel", member.level},
            {"userId", member.id},
            {"legacyScore", member.legacyScore},
            {"overall", member.overall}};
    }
    return members;
}

// The `teamId` sent here is the club's id, the same one by which the roster export looks a club
// up; `presentationId` is the team's own id.
Json Clubs(const League& league)
{
    Json clubs = Json::array();
    for (const Club& club : league.clubs)
        clubs.push_back({{"shortName", club.team.abbreviation},
                         {"displayName", club.team.nickname},
                         {"presentationId", club.team.id},
                         {"teamId", club.id}});
    return clubs;
}

} // namespace

Json ListEntry(const League& league, const Member& viewer, Time now)
{
    // Expects a viewer with a club in this league, as the club found is dereferenced at once.
    const Team& team = league.FindClub(viewer.club)->team;
    std::string teams = std::to_string(team.id);
    // The viewer's team leads the list and the others follow in member order; members without a
    // club are left out. A viewer with team 8 beside members with 13 and 18 gives "8,13,18".
    for (const Member& member : league.members)
        if (const Club* club = league.FindClub(member.club); club && member.id != viewer.id)
            teams += fmt::format(",{}", club->team.id);

    return {{"lastAdvancedTimeSecs", Seconds(league.advanced.time_since_epoch())},
            {"calendarYear", league.year},
            {"numMembers", league.members.size()},
            {"commish", {{"persona", league.Owner().name}, {"userId", league.Owner().id}}},
            {"creationTime", Seconds(league.created.time_since_epoch())},
            {"userFullName", viewer.name},
            {"userPosition", "Head Coach"},
            {"userTeamId", std::to_string(viewer.club)},
            {"joinsEnabled", true},
            {"leagueId", league.id},
            {"leagueName", league.name},
            {"settings",
             {{"leagueType", "Online"},
              {"maxMembers", league.clubs.size()},
              {"acceleratedClockEnabled", true},
              {"isPublic", false},
              {"quarterLength", league.quarterLength},
              {"skillLevel", league.skillLevel}}},
            {"seasonSort", league.week},
            {"seasonText", league.SeasonText()},
            {"secsSinceLastAdvancedTime", Seconds(now - league.advanced)},
            {"teamLogos", teams},
            {"teams", teams},
            {"userTeamLogoId", team.id},
            {"userTeamName", team.nickname}};
}

Json Hub(const League& league, const Member& viewer)
{
    return {
        {"availableWeekInfoList", Weeks(league)},
        {"careerHubInfo", {{"requestInfoList", Requests(league, viewer)}}},
        {"exportSizeEstimateInfo", ExportEstimates(league)},
        {"gameScheduleHubInfo", {{"leagueSchedule", Schedule(league, viewer)}}},
        {"playerCountInfo", PlayerCounts(league)},
        {"message", ""},
        {"teamIdInfoList", Clubs(league)},
        {"userAdminHubInfo",
         {{"userAdminInfo", {{"adminLevel", viewer.level}, {"userId", viewer.id}}}, {"userInfoMap", Members(league)}}}};
}

} // namespace sandbox::franchise
