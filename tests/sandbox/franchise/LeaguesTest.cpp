/*
 * Checks the league commands of the sandbox: who may act in a league, what advancing a week does,
 * and how large the exports are. Send finds a league by name, adds its id to the payload and runs
 * the command as the main persona, while League reads the league's state directly. The first two
 * tests compare the hub's reply or that state from before and after a command.
 */
#include "sandbox/franchise/Leagues.h"
#include "sandbox/Server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

class SandboxLeagues : public testing::Test {
protected:
    franchise::League League(const char* name)
    {
        // Returns a copy, so a league held by a test stays as it was and must be fetched again to
        // show a command's effect.
        return server.With<Leagues>([&](Leagues& leagues) { return leagues.Named(MainPersona(), name); });
    }

    Json Send(const char* league, const char* command, Json payload = Json::object())
    {
        payload["leagueId"] = League(league).id;
        return server.Command(MainPersona(), command, payload);
    }

    Server server;
};

TEST_F(SandboxLeagues, AnActionBeyondTheCallersRightIsRefused)
{
    const char* asMember = "Old Friends League";
    const char* asAdmin = "Night Shift Gridiron";
    const auto owner = League(asMember).Owner().id;
    const auto plain = League(asMember).members[1].id;
    const struct {
        const char* league;
        const char* command;
        Json payload;
    } attempts[] = {
        {asMember, "Mobile_UserAdmin_BootUser", {{"bootedUserId", plain}}},
        {asMember, "Mobile_UserAdmin_AddAdmin", {{"newAdminUserId", plain}}},
        {asMember, "Mobile_UserAdmin_ClearCapPenalties", {{"clearedUserId", MainPersona().id}}},
        {asMember, "Mobile_UserAdmin_ToggleAutoPilot", {{"actionTimeout", 2}, {"ToggleAutoPilotUserId", plain}}},
        {asMember, "Mobile_GameSchedule_ForceHomeWin", {{"seasonGameKey", 1500}}},
        {asMember,
         "Mobile_Career_SubmitResponse",
         {{"requestId", League(asMember).RequestId()}, {"responseKey", franchise::Answer::Force}}},
        {asAdmin, "Mobile_UserAdmin_BootUser", {{"bootedUserId", owner}}},
        {asAdmin, "Mobile_UserAdmin_TransferAdmin", {{"newAdminUserId", plain}}},
        {asAdmin, "Mobile_UserAdmin_RemoveAdmin", {{"newAdminUserId", MainPersona().id}}},
    };
    for (const auto& [league, command, payload] : attempts) {
        // The hub is read before and after each attempt, so a command that answers false but still
        // changes what the hub shows is caught too.
        const Json before = Send(league, "Mobile_Career_GetLeagueHub");
        EXPECT_EQ(Send(league, command, payload).at("success"), false) << command;
        EXPECT_EQ(Send(league, "Mobile_Career_GetLeagueHub"), before) << command;
    }
}

TEST_F(SandboxLeagues, AnAdvancePlaysTheWeekWithItsForcedResultsAndCountsOnce)
{
    const char* name = "Sunday Night Dynasty";
    const auto before = League(name);
    for (const auto& game : before.games)
        if (game.week == before.week && !game.score)
            Send(name, "Mobile_GameSchedule_ForceAwayWin", {{"seasonGameKey", game.key}});

    // The request id is taken from the league as it stood before the advance. The first answer
    // uses it up, so the same answer sent again is refused and the week moves by one, not two.
    const Json answer{{"requestId", before.RequestId()}, {"responseKey", franchise::Answer::Force}};
    EXPECT_EQ(Send(name, "Mobile_Career_SubmitResponse", answer).at("success"), true);
    EXPECT_EQ(Send(name, "Mobile_Career_SubmitResponse", answer).at("success"), false);

    const auto after = League(name);
    EXPECT_EQ(after.week, before.week + 1);
    int awayWins = 0;
    // score is tested before it is read, as a game not yet played has none.
    for (const auto& game : after.games)
        awayWins += game.forced == franchise::Forced::Away && game.score && game.score->away > game.score->home;
    EXPECT_EQ(awayWins, 11);
}

TEST_F(SandboxLeagues, ExportsAreAboutAsLargeAsTheHubEstimates)
{
    const char* name = "Sunday Night Dynasty";
    const Json estimates = Send(name, "Mobile_Career_GetLeagueHub").at("exportSizeEstimateInfo");
    // The size of the reply over the size the hub promises, so 1 is a perfect estimate. For a
    // roster of 53 players estimated at 1000 bytes each, a reply of 45,050 to 60,950 bytes passes.
    const auto ratio = [&](const char* command, const Json& payload, const char* estimate, int count) {
        return Send(name, command, payload).dump().size() / (estimates.at(estimate).get<double>() * count);
    };
    const Json week{{"StageIndex", 1}, {"WeekIndex", 0}};
    const Json team{{"teamId", League(name).clubs[0].id}, {"returnFreeAgent", false}};
    EXPECT_NEAR(ratio("CareerMode_GetTeamRostersExport", team, "rosterDataPerPlayerEstimate", 53), 1, 0.15);
    EXPECT_NEAR(ratio("CareerMode_GetLeagueTeamsExport", Json::object(), "leagueTeamTotalEstimate", 1), 1, 0.15);
    EXPECT_NEAR(ratio("CareerMode_GetWeeklySchedulesExport", week, "scheduleDataPerGameEstimate", 16), 1, 0.15);
    EXPECT_NEAR(ratio("CareerMode_GetWeeklyDefensiveStatsExport", week, "defensiveStatsPerGameEstimate", 16), 1, 0.15);
}

} // namespace
} // namespace sandbox
