/*
 * Checks the text and flags that the schedule and member rows derive from a record and from the
 * viewer's admin level. ViewAs installs a hub for the viewer, UpdateTuple fills a row from a
 * record, and the row's getters are then compared with the expected values. The hub is shared
 * static state, so it must be set before a row is updated. Rows are updated repeatedly on purpose,
 * to show that nothing from an earlier record or viewer remains.
 */
#include "franchise/leagues/FranchiseManager.h"
#include "franchise/members/MemberTuple.h"
#include "franchise/schedule/MatchScheduleTuple.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

/// A hub in which the viewer has that admin level, so that the rows know who is looking.
void ViewAs(EAdminLevel level)
{
    auto hub = std::make_shared<LeagueHub>();
    // The 7 is the viewer's user id; the member test relies on it to tell the viewer's own row
    // from another's.
    hub->UserAdminHubInfo.UserAdminInfo = {level, 7};
    FranchiseManager::SetCurrentLeagueHubData(hub);
}

TEST(MatchScheduleRow, AScoreReadsHomeFirstAndLightsTheWinnerAndAnUnreadableOneShowsNoWinner)
{
    ViewAs(EAdminLevel::ADMINLEVEL_NONE);
    // The result text names the away side first, while the row shows home first: "AWY 17 - 24 HOM"
    // becomes "24 - 17" and lights the home trophy. If either side cannot be read, both scores
    // fall back to 0 and neither trophy lights.
    const struct {
        const char* result;
        const char* shown;
        bool homeWon;
        bool awayWon;
    } cases[] = {{"AWY 17 - 24 HOM", "24 - 17", true, false},  {"AWY 24 - 17 HOM", "17 - 24", false, true},
                 {"AWY 10 - 10 HOM", "10 - 10", false, false}, {"AWY 21 - x HOM", "0 - 0", false, false},
                 {"AWY x - 2 HOM", "0 - 0", false, false}, // the home side read, the away side not
                 {"AWY 3 - 1", "0 - 0", false, false}};
    // One row serves all the cases, so a trophy left lit by an earlier win would show up in the
    // draw.
    MatchScheduleTuple row;
    for (const auto& each : cases) {
        auto game = std::make_shared<LeagueSchedule>();
        game->SeasonGameInfo.Result = each.result;
        game->SeasonGameInfo.ForceWin = 0; // a forced result no longer counts once played
        row.UpdateTuple(game, 0);
        EXPECT_TRUE(row.showMatchScore()) << each.result;
        EXPECT_EQ(row.matchScore(), each.shown) << each.result;
        EXPECT_EQ(row.teamATrophyActive(), each.homeWon) << each.result;
        EXPECT_EQ(row.teamBTrophyActive(), each.awayWon) << each.result;
        EXPECT_FALSE(row.awaitingResults()) << each.result;
    }
}

TEST(MatchScheduleRow, OnlyACommissionerSeesForcedResultsAndAReusedRowKeepsNothing)
{
    auto game = std::make_shared<LeagueSchedule>();
    // No result text is set, so the game counts as not yet played and the forced win still
    // applies.
    game->SeasonGameInfo.ForceWin = int(ForceResultType::Away);
    game->SeasonGameInfo.HomeWin = 3;
    game->SeasonGameInfo.HomeLoss = 2;
    game->SeasonGameInfo.HomeTie = 1;
    MatchScheduleTuple row;

    ViewAs(EAdminLevel::ADMINLEVEL_ADMIN);
    row.UpdateTuple(game, 0);
    EXPECT_TRUE(row.awaitingResults());
    EXPECT_TRUE(row.pendingForcedResult()) << "shown even where forcing is not allowed";
    EXPECT_FALSE(row.showForceResultButton());
    EXPECT_TRUE(row.teamBTrophyActive());
    EXPECT_EQ(row.teamAScore(), "3 - 2 - 1");

    ViewAs(EAdminLevel::ADMINLEVEL_NONE);
    // Forcing is now allowed for the game, yet the button must stay hidden because the viewer is a
    // plain member.
    game->CanForceWin = true;
    // The same row again: the trophy and pending mark that the admin saw must be cleared.
    row.UpdateTuple(game, 0);
    EXPECT_TRUE(row.awaitingResults());
    EXPECT_FALSE(row.pendingForcedResult());
    EXPECT_FALSE(row.showForceResultButton());
    EXPECT_FALSE(row.teamBTrophyActive());
    FranchiseManager::SetCurrentLeagueHubData(nullptr);
}

TEST(MemberRow, FiguresAreGroupedAndTheAutoPilotShowsItsWeeksOnlyWhileItRuns)
{
    ViewAs(EAdminLevel::ADMINLEVEL_NONE);
    auto member = std::make_shared<UserInfo>();
    member->UserId = 7;
    member->SalaryCapPenalty = 48210;
    member->LegacyScore = 0;
    // The "w" for weeks is added only to a number and only while the auto pilot runs: "4" reads
    // "4w" when it is on and "4" when it is off. "Off" counts as inactive even with the flag set.
    const struct {
        bool autoPilot;
        const char* timeout;
        const char* shown;
        bool active;
    } cases[] = {
        {true, "4", "4w", true}, {false, "4", "4", false}, {true, "Off", "Off", false}, {false, "", "", false}};
    MemberTuple row;
    for (const auto& each : cases) {
        member->AutoPilot = each.autoPilot;
        member->DefaultRequestActionTimeout = each.timeout;
        row.UpdateTuple(member, 0);
        EXPECT_TRUE(row.autoPilotText().endsWith(QString(": ") + each.shown) || QString(each.shown).isEmpty())
            << each.timeout;
        EXPECT_EQ(row.autoPilotActive(), each.active) << each.timeout;
    }
    EXPECT_EQ(row.capPenaltyText(), "48,210");
    EXPECT_EQ(row.xPText(), "0");
    EXPECT_TRUE(row.memberButtonEnabled()) << "the viewer's own row";

    // No longer the viewer's id 7, so a plain member may not open this row.
    member->UserId = 8;
    row.UpdateTuple(member, 0);
    EXPECT_FALSE(row.memberButtonEnabled()) << "another's row, for a plain member";
    FranchiseManager::SetCurrentLeagueHubData(nullptr);
}

} // namespace
} // namespace trelm
