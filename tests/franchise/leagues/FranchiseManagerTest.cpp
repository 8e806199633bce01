/*
 * Checks the franchise manager's static functions without a screen or a server: text parsing, the
 * work done when a hub is stored, the actions offered and the request bodies sent for them. The
 * league and hub set through the manager are shared by the whole process, so a test that depends
 * on them sets its own first. Request bodies are compared as whole JSON texts, so the key order
 * and the form of numbers count as much as the values.
 */
#include "franchise/leagues/FranchiseManager.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

using Action = FranchiseManager::UserActions;

TEST(FranchiseTexts, PresentationIdsComeFromTheFirstNumber)
{
    // The text before the first comma decides: "12,5" gives 12 and "0,1,2" gives 0. 32 is still
    // accepted, while 40, a word and an empty text fall back to 33, and a negative number gives
    // -1.
    const std::pair<const char*, int> cases[] = {{"", 33},      {"12,5", 12}, {"40", 33}, {"-3", -1},
                                                 {"Crest", 33}, {"0,1,2", 0}, {"32", 32}};
    for (const auto& [teams, expected] : cases)
        EXPECT_EQ(FranchiseManager::GetTeamPresentationId(QString(teams)), expected) << teams;
}

TEST(FranchiseTexts, AdvanceAgesUseTheLargestUnit)
{
    // Units are cut, not rounded: 3599 seconds are 59 full minutes, and 1900800 / 604800 is about
    // 3.14, so "3w". The pairs on both sides of a limit pin down where the unit changes, and a
    // negative age counts as 0.
    const std::pair<qint64, const char*> cases[] = {{0, "0s ago"},     {59, "59s ago"},    {60, "1m ago"},
                                                    {3599, "59m ago"}, {3600, "1h ago"},   {86399, "23h ago"},
                                                    {86400, "1d ago"}, {604799, "6d ago"}, {604800, "1w ago"},
                                                    {-5, "0s ago"},    {1900800, "3w ago"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(FranchiseManager::GetLastAdvanceTime(seconds), expected) << seconds;
}

TEST(FranchiseTexts, ScoresReadAwayFirst)
{
    // The second number is the home score, so "AAA 21 - 14 BBB" gives home 14 and away 21. A
    // failed read can still leave half a result: with "x - 2" home is 2 and away 0, so the return
    // value has to be checked before the scores are used.
    const struct {
        const char* text;
        bool read;
        int home;
        int away;
    } cases[] = {
        {"AAA 21 - 14 BBB", true, 14, 21}, {"21 - 14", false, 0, 0}, {"AAA 1 - 2 - 3 BBB", false, 0, 0},
        {"AAA x - 2 BBB", false, 2, 0},    {"", false, 0, 0},        {"AAA 3 - y BBB", false, 0, 0},
    };
    for (const auto& [text, read, home, away] : cases) {
        // Starting at -1, which no row expects, shows that both outputs are written even when the
        // read fails.
        int homeScore = -1;
        int awayScore = -1;
        EXPECT_EQ(FranchiseManager::ParseScore(text, homeScore, awayScore), read) << text;
        EXPECT_EQ(homeScore, home) << text;
        EXPECT_EQ(awayScore, away) << text;
    }
}

/// A hub as the gateway sends it: the viewer, two other members, advance answers and three teams.
std::shared_ptr<LeagueHub> Hub(EAdminLevel viewerLevel)
{
    auto hub = std::make_shared<LeagueHub>();
    auto& admin = hub->UserAdminHubInfo;
    // The viewer is 20, which stands in the middle of the map built below, so moving the viewer to
    // the front is visible in the order.
    admin.UserAdminInfo = {viewerLevel, 20};
    for (const auto& [id, level] : std::vector<std::pair<qint64, EAdminLevel>>{
             {10, EAdminLevel::ADMINLEVEL_OWNER}, {20, viewerLevel}, {30, EAdminLevel::ADMINLEVEL_NONE}}) {
        auto member = std::make_shared<UserInfo>();
        member->UserId = id;
        member->AdminLevel = level;
        admin.UserInfoMap[id] = member;
    }
    // The number in front of an answer is its response key. "next week" in lower case is there to
    // show that a match must be exact, and request 8 holds the same words in the spelling that
    // does match.
    hub->CareerHubInfo.RequestInfoList = {{7, {{1, "Ready to Advance"}, {2, "next week"}, {3, "Force Advance"}}},
                                          {8, {{4, "Next Week"}}}};
    // Only the first team resolves to its own picture. The second differs from it in the short
    // name alone, and the third has another name and the number 40.
    hub->TeamIdInfoList = {{"ALP", "Anchors", 1, 100}, {"XXX", "Anchors", 1, 101}, {"ALP", "Nobodies", 40, 102}};
    return hub;
}

// Lists the ids in the map's own iteration order, which is not sorted by key: 20 can stand before
// 10.
std::vector<qint64> Order(const LeagueHub& hub)
{
    std::vector<qint64> ids;
    for (const auto& [id, member] : hub.UserAdminHubInfo.UserInfoMap)
        ids.push_back(id);
    return ids;
}

TEST(FranchiseHub, RolesFollowTheViewersLevelAndTheViewerComesFirst)
{
    // The role follows from the viewer's level, not the member's: for an admin as viewer, the
    // owner 10 and the plain member 30 both get Admin, and 20 gets AdminSelfProfile. A viewer
    // without rights has no separate role for the own profile.
    const struct {
        EAdminLevel viewer;
        MemberRole others;
        MemberRole self;
    } cases[] = {
        {EAdminLevel::ADMINLEVEL_NONE, MemberRole::Member, MemberRole::Member},
        {EAdminLevel::ADMINLEVEL_OWNER, MemberRole::Owner, MemberRole::OwnerSelfProfile},
        {EAdminLevel::ADMINLEVEL_ADMIN, MemberRole::Admin, MemberRole::AdminSelfProfile},
    };
    for (const auto& [viewer, others, self] : cases) {
        FranchiseManager::SetCurrentLeagueHubData(Hub(viewer));
        const auto& hub = *FranchiseManager::CurrentLeagueHubData();
        EXPECT_EQ(Order(hub), (std::vector<qint64>{20, 10, 30}));
        for (const auto& [id, member] : hub.UserAdminHubInfo.UserInfoMap)
            EXPECT_EQ(member->memberRole, id == 20 ? self : others) << id;
        EXPECT_EQ(FranchiseManager::IsCurrentUserAdmin(), viewer != EAdminLevel::ADMINLEVEL_NONE);
    }

    auto stranger = Hub(EAdminLevel::ADMINLEVEL_NONE);
    // The id 99 is not in the map, so there is nobody to move to the front and the members stay in
    // the order they were added.
    stranger->UserAdminHubInfo.UserAdminInfo.UserId = 99;
    FranchiseManager::SetCurrentLeagueHubData(stranger);
    EXPECT_EQ(Order(*FranchiseManager::CurrentLeagueHubData()), (std::vector<qint64>{10, 20, 30}));
}

TEST(FranchiseHub, AdvanceAnswersAreMatchedExactlyAndSentWithTheOpenLeague)
{
    auto league = std::make_shared<League>();
    // This is 2^53 + 1, the first whole number a double cannot hold. A detour through a double
    // would send it ending in 992.
    league->LeagueId = 9007199254740993u;
    FranchiseManager::SetCurrentLeague(league);
    FranchiseManager::SetCurrentLeagueHubData(Hub(EAdminLevel::ADMINLEVEL_OWNER));

    // Three of the four answers are recognised, the lower-case one being left out. They give just
    // two actions, because "Ready to Advance" and "Next Week" both stand for the ready action.
    EXPECT_EQ(FranchiseManager::RPCServerActions().size(), 3u);
    EXPECT_EQ(FranchiseManager::GetRPCUserActions(),
              (std::vector<Action>{Action::ReadyToAdvance, Action::ForceAdvance}));
    RequestBody body;
    auto command = NetworkConfig::NetworkAPIs::ping;
    // The user id is 0 because an advance answer does not carry one. The body takes the request
    // and key of the matching answer: "Force Advance" is key 3 of request 7. The command starts as
    // ping so that a missing assignment would show.
    ASSERT_TRUE(FranchiseManager::CreateUserActionPostBody(Action::ForceAdvance, 0, body, command));
    EXPECT_EQ(command, NetworkConfig::NetworkAPIs::submitResponse);
    EXPECT_EQ(body.Text(), R"({"leagueId":9007199254740993,"requestId":7,"responseKey":3})");

    // Only "Next Week" offered: the ready action sends it.
    auto nextWeekOnly = Hub(EAdminLevel::ADMINLEVEL_OWNER);
    nextWeekOnly->CareerHubInfo.RequestInfoList = {{8, {{4, "Next Week"}}}};
    FranchiseManager::SetCurrentLeagueHubData(nextWeekOnly);
    EXPECT_EQ(FranchiseManager::GetRPCUserActions(), (std::vector<Action>{Action::ReadyToAdvance}));
    ASSERT_TRUE(FranchiseManager::CreateUserActionPostBody(Action::ReadyToAdvance, 0, body, command));
    EXPECT_EQ(body.Text(), R"({"leagueId":9007199254740993,"requestId":8,"responseKey":4})");
    // With no force answer in the hub there is nothing to send, and the call reports that by
    // returning false.
    EXPECT_FALSE(FranchiseManager::CreateUserActionPostBody(Action::ForceAdvance, 0, body, command));

    auto none = Hub(EAdminLevel::ADMINLEVEL_OWNER);
    none->CareerHubInfo = {};
    FranchiseManager::SetCurrentLeagueHubData(none);
    EXPECT_TRUE(FranchiseManager::GetRPCUserActions().empty());
    EXPECT_FALSE(FranchiseManager::CreateUserActionPostBody(Action::ReadyToAdvance, 0, body, command));
}

TEST(FranchiseHub, TeamsOutsideTheTableAreShownAsUnknown)
{
    FranchiseManager::SetCurrentLeagueHubData(Hub(EAdminLevel::ADMINLEVEL_NONE));
    // The qint64 overload looks up a team id in the current hub, unlike the text overload tested
    // above. A team that is in the hub but not recognised gives 33, while an id the hub does not
    // contain, such as 555, gives -1.
    EXPECT_EQ(FranchiseManager::GetTeamPresentationId(qint64(100)), 1);
    EXPECT_EQ(FranchiseManager::GetTeamPresentationId(qint64(101)), 33);
    EXPECT_EQ(FranchiseManager::GetTeamPresentationId(qint64(102)), 33);
    EXPECT_EQ(FranchiseManager::GetTeamPresentationId(qint64(555)), -1);
}

TEST(FranchiseHub, TheSelectedMemberFollowsTheFreshHub)
{
    FranchiseManager::SetCurrentLeagueHubData(Hub(EAdminLevel::ADMINLEVEL_OWNER));
    FranchiseManager::SetSelectedUserInfo(
        *FranchiseManager::CurrentLeagueHubData()->UserAdminHubInfo.UserInfoMap.Find(30));
    const auto before = FranchiseManager::SelectedUserInfo();
    // Hub builds new member objects on each call, so the selection has to be found again by its
    // id, 30. Keeping the old pointer would leave the selected member outside the current hub.
    FranchiseManager::SetCurrentLeagueHubData(Hub(EAdminLevel::ADMINLEVEL_OWNER));
    EXPECT_NE(FranchiseManager::SelectedUserInfo(), before);
    EXPECT_EQ(FranchiseManager::SelectedUserInfo(),
              *FranchiseManager::CurrentLeagueHubData()->UserAdminHubInfo.UserInfoMap.Find(30));
}

TEST(FranchiseActions, EachRoleIsOfferedItsActions)
{
    using enum EAdminLevel;
    // The role is the viewer's standing and the level is the member's own. An admin may boot or
    // promote only a member without rights; an owner gets RemoveAdmin for an admin and AddAdmin
    // otherwise. The own profile offers neither booting nor promoting. The order of the actions is
    // compared too.
    const struct {
        MemberRole role;
        EAdminLevel level;
        std::vector<Action> actions;
    } cases[] = {
        {MemberRole::Member, ADMINLEVEL_OWNER, {Action::ToggleAutoPilot}},
        {MemberRole::Admin, ADMINLEVEL_OWNER, {Action::ToggleAutoPilot, Action::ClearCapPenalties}},
        {MemberRole::Admin, ADMINLEVEL_ADMIN, {Action::ToggleAutoPilot, Action::ClearCapPenalties}},
        {MemberRole::Admin,
         ADMINLEVEL_NONE,
         {Action::ToggleAutoPilot, Action::ClearCapPenalties, Action::BootUser, Action::AddAdmin}},
        {MemberRole::AdminSelfProfile, ADMINLEVEL_ADMIN, {Action::ToggleAutoPilot, Action::ClearCapPenalties}},
        {MemberRole::Owner,
         ADMINLEVEL_ADMIN,
         {Action::ToggleAutoPilot, Action::ClearCapPenalties, Action::BootUser, Action::TransferOwnership,
          Action::RemoveAdmin}},
        {MemberRole::Owner,
         ADMINLEVEL_NONE,
         {Action::ToggleAutoPilot, Action::ClearCapPenalties, Action::BootUser, Action::TransferOwnership,
          Action::AddAdmin}},
        {MemberRole::Owner,
         ADMINLEVEL_OWNER,
         {Action::ToggleAutoPilot, Action::ClearCapPenalties, Action::BootUser, Action::TransferOwnership,
          Action::AddAdmin}},
        {MemberRole::OwnerSelfProfile, ADMINLEVEL_OWNER, {Action::ToggleAutoPilot, Action::ClearCapPenalties}},
        {MemberRole::None, ADMINLEVEL_NONE, {}},
    };
    for (const auto& [role, level, actions] : cases)
        EXPECT_EQ(FranchiseManager::GetUserActionsForRole(role, level), actions) << int(role) << " " << int(level);
}

TEST(FranchiseActions, MemberActionsSendTheirOwnBodies)
{
    auto league = std::make_shared<League>();
    league->LeagueId = 4471902;
    FranchiseManager::SetCurrentLeague(league);
    // The three admin changes and the boot share one body shape, with the unused id written as
    // null and not left out. Booting fills bootedUserId; the others fill newAdminUserId, even when
    // RemoveAdmin takes the rights away.
    const struct {
        Action action;
        NetworkConfig::NetworkAPIs command;
        const char* body;
    } cases[] = {
        {Action::ClearCapPenalties, NetworkConfig::NetworkAPIs::clearCapPenalties,
         R"({"leagueId":4471902,"clearedUserId":1004200000001})"},
        {Action::BootUser, NetworkConfig::NetworkAPIs::userAdminBootUser,
         R"({"leagueId":4471902,"bootedUserId":1004200000001,"newAdminUserId":null})"},
        {Action::TransferOwnership, NetworkConfig::NetworkAPIs::userAdminTransferAdmin,
         R"({"leagueId":4471902,"bootedUserId":null,"newAdminUserId":1004200000001})"},
        {Action::AddAdmin, NetworkConfig::NetworkAPIs::userAdminAddAdmin,
         R"({"leagueId":4471902,"bootedUserId":null,"newAdminUserId":1004200000001})"},
        {Action::RemoveAdmin, NetworkConfig::NetworkAPIs::userAdminRemoveAdmin,
         R"({"leagueId":4471902,"bootedUserId":null,"newAdminUserId":1004200000001})"},
    };
    for (const auto& [action, command, body] : cases) {
        RequestBody sent;
        auto sentCommand = NetworkConfig::NetworkAPIs::ping;
        ASSERT_TRUE(FranchiseManager::CreateUserActionPostBody(action, 1004200000001, sent, sentCommand));
        EXPECT_EQ(sentCommand, command);
        EXPECT_EQ(sent.Text(), body);
    }
    RequestBody unused;
    auto unusedCommand = NetworkConfig::NetworkAPIs::ping;
    // Toggling the autopilot is refused here, because its body also needs a timeout and is built
    // by CreateAutoPilotBody, whose first argument, 3, becomes actionTimeout.
    EXPECT_FALSE(FranchiseManager::CreateUserActionPostBody(Action::ToggleAutoPilot, 1, unused, unusedCommand));
    EXPECT_EQ(engine::json::Write(FranchiseManager::CreateAutoPilotBody(3, 1004200000001)),
              R"({"leagueId":4471902,"actionTimeout":3,"ToggleAutoPilotUserId":1004200000001})");
    EXPECT_EQ(engine::json::Write(FranchiseManager::CreateForceResultBody(1500)),
              R"({"leagueId":4471902,"seasonGameKey":1500})");
}

} // namespace
} // namespace trelm
