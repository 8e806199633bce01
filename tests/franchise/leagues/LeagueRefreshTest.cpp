/*
 * Runs the league screens' actions and refreshes against the test server and compares what the
 * client holds with the server's own world. SetUp signs in before it opens a league, and the tests
 * start from that open league. Send turns an action into a request body and command, posts them
 * and waits for the reply. The tests then run a refresh and read the current league, the hub and
 * the stored list again, because those are what the refresh has to renew.
 */
#include "franchise/FranchiseTest.h"

#include "records/franchise/FranchiseReplies.h"

#include <nlohmann/json.hpp>

namespace trelm::testing {
namespace {

using Action = FranchiseManager::UserActions;
using NetworkConfig::NetworkAPIs;

constexpr const char* kOwned = "Sunday Night Dynasty";

class LeagueRefresh : public FranchiseTest {
protected:
    void SetUp() override
    {
        StartSignedIn();
        OpenLeague(kOwned);
    }

    sandbox::franchise::League World(const char* name = kOwned) const { return FranchiseTest::World(name); }

    /// Sends an action as its screen does and waits for the answer.
    std::shared_ptr<UserActionResponse> Send(Action action, qint64 userId)
    {
        RequestBody body;
        NetworkAPIs command{};
        EXPECT_TRUE(FranchiseManager::CreateUserActionPostBody(action, userId, body, command));
        // Stays null when the request fails, since the error callback only records a test failure.
        // Callers therefore assert on the result before they read it.
        std::shared_ptr<UserActionResponse> answer;
        Network().PostJsonRequest<UserActionResponse>(
            command, [&](std::shared_ptr<UserActionResponse> reply) { answer = std::move(reply); },
            [](const NetworkError& error) { ADD_FAILURE() << error.ErrorMessage.value_or("").toStdString(); }, body);
        RunUntil([&] { return bool(answer); });
        return answer;
    }
};

TEST_F(LeagueRefresh, TheOwnersHubOffersTheAdvanceAndTheViewerComesFirst)
{
    const auto& hub = *FranchiseManager::CurrentLeagueHubData();
    EXPECT_TRUE(FranchiseManager::IsCurrentUserAdmin());
    // Has to stop the test on an empty map, because the next line dereferences begin().
    ASSERT_FALSE(hub.UserAdminHubInfo.UserInfoMap.empty());
    const auto& [firstId, first] = *hub.UserAdminHubInfo.UserInfoMap.begin();
    EXPECT_EQ(firstId, FranchiseManager::CurrentUserId());
    EXPECT_EQ(first->memberRole, MemberRole::OwnerSelfProfile);
    EXPECT_EQ(hub.TeamIdInfoList.size(), 32u);
    // Vectors compare in order, so the ready action must come before the forced one.
    EXPECT_EQ(FranchiseManager::GetRPCUserActions(),
              (std::vector<Action>{Action::ReadyToAdvance, Action::ForceAdvance}));
}

TEST_F(LeagueRefresh, AForcedAdvanceMovesTheWeekAndTheRefreshShowsIt)
{
    // Copied before the action, as World() reflects the server's state at the time of each call.
    const int week = World().week;
    const auto answer = Send(Action::ForceAdvance, 0);
    ASSERT_TRUE(answer);
    // An empty message passes by itself; a message with text passes only together with Success.
    EXPECT_TRUE(answer->Message.isEmpty() || answer->Success);
    const auto sent = server->Requests("Mobile_Career_SubmitResponse").back().Payload();
    EXPECT_EQ(sent.at("leagueId"), World().id);
    // World() is read after the advance has given the league its next request id. If the world now
    // stands at 6, the body must have carried 5, the id that was open when the action was sent.
    EXPECT_EQ(sent.at("requestId"), World().RequestId() - 1);
    EXPECT_EQ(World().week, week + 1);

    const auto storedList = FranchiseManager::CurrentLeagueResponse();
    ASSERT_TRUE(storedList && storedList->Leagues);
    // A copy of the list of pointers, not a reference: the refresh changes the stored list in
    // place, and a reference would compare that list with itself.
    const auto before = *storedList->Leagues;
    bool refreshed = false;
    FranchiseManager::DoRefreshLeagueDataRPC([&] { refreshed = true; });
    ASSERT_TRUE(RunUntil([&] { return refreshed; }));
    const auto& refreshedLeague = FranchiseManager::CurrentLeague();
    EXPECT_EQ(refreshedLeague->SeasonText, QString::fromStdString(World().SeasonText()));
    // The stored list holds the refreshed league in its old place, and every other league as it was.
    ASSERT_EQ(FranchiseManager::CurrentLeagueResponse(), storedList);
    const auto& after = *storedList->Leagues;
    ASSERT_EQ(after.size(), before.size());
    // Counts the refreshed league's places in the list. Without it the loop would also pass if no
    // entry had that id.
    int replaced = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i]->LeagueId == refreshedLeague->LeagueId) {
            // Compares pointers, so the list must hold the very object that CurrentLeague()
            // returns and not an equal copy.
            EXPECT_EQ(after[i], refreshedLeague);
            ++replaced;
        } else {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
    EXPECT_EQ(replaced, 1);
    // Refreshing the league data renews the hub as well, so its first request already has the id
    // that followed the advance.
    EXPECT_EQ(FranchiseManager::CurrentLeagueHubData()->CareerHubInfo.RequestInfoList.at(0).RequestId,
              World().RequestId());
}

TEST_F(LeagueRefresh, AnAdminsMemberActionsChangeTheLeague)
{
    OpenLeague("Night Shift Gridiron");
    qint64 plain = 0;
    // Looks for a member without admin rights other than the viewer. There is no break, so the
    // last match is used; 0 remains if nobody fits, and the assertion below stops the test before
    // the lookup.
    for (const auto& [id, member] : FranchiseManager::CurrentLeagueHubData()->UserAdminHubInfo.UserInfoMap)
        if (member->AdminLevel == EAdminLevel::ADMINLEVEL_NONE && id != FranchiseManager::CurrentUserId())
            plain = id;
    ASSERT_NE(plain, 0);
    const auto* member = FranchiseManager::CurrentLeagueHubData()->UserAdminHubInfo.UserInfoMap.Find(plain);
    EXPECT_EQ(
        FranchiseManager::GetUserActionsForRole((*member)->memberRole, (*member)->AdminLevel),
        (std::vector<Action>{Action::ToggleAutoPilot, Action::ClearCapPenalties, Action::BootUser, Action::AddAdmin}));

    const auto answer = Send(Action::AddAdmin, plain);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Message.isEmpty() || answer->Success) << answer->Message.toStdString();
    bool refreshed = false;
    FranchiseManager::DoRefreshLeagueHubRPC([&] { refreshed = true; });
    ASSERT_TRUE(RunUntil([&] { return refreshed; }));
    // Looked up afresh, because the member found earlier came from the hub as it was before the
    // refresh.
    EXPECT_EQ((*FranchiseManager::CurrentLeagueHubData()->UserAdminHubInfo.UserInfoMap.Find(plain))->AdminLevel,
              EAdminLevel::ADMINLEVEL_ADMIN);
}

TEST_F(LeagueRefresh, ARefreshThatLosesTheLeagueGoesToTheRootAndSaysSo)
{
    const auto hub = FranchiseManager::CurrentLeagueHubData();
    // Changes a copy, so that the league object shared with the stored list keeps its real id. The
    // refresh then asks for an id it cannot find.
    auto gone = std::make_shared<League>(*FranchiseManager::CurrentLeague());
    gone->LeagueId = 1;
    FranchiseManager::SetCurrentLeague(gone);
    bool refreshed = false;
    FranchiseManager::DoRefreshLeagueDataRPC([&] { refreshed = true; });
    // Waits for the exit to the root, as the refresh callback is expected not to run here.
    ASSERT_TRUE(RunUntil([&] { return !shell.exits.empty(); }));
    EXPECT_FALSE(refreshed);
    EXPECT_EQ(shell.exits.back(), ExitToRootReason::NetworkError);
    ASSERT_FALSE(shell.popups.empty());
    EXPECT_EQ(shell.popups.back().message, "L_League_Not_Found");
    // The same pointer as before: a failed refresh leaves the old hub in place.
    EXPECT_EQ(FranchiseManager::CurrentLeagueHubData(), hub);
}

} // namespace
} // namespace trelm::testing
