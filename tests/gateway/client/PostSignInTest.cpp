#include "gateway/client/GatewayTest.h"

#include "engine/storage/Settings.h"
#include "gateway/records/cardteam/CardTeamData.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "sandbox/core/Accounts.h"

namespace trelm::testing {
namespace {

using PostSignIn = GatewayTest;

QString FlagKey(const char* prefix)
{
    const auto user = AuthenticationStorage::GetUserId();
    return prefix + user + "_" + AuthenticationStorage::GetSelectedPersonaId(user);
}

TEST_F(PostSignIn, ALeaguesOnlyPersonaIsValidAndFetchesNoCardTeamData)
{
    StartApp();
    SignInWith("account-leagues");
    Settle();
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(true));
    EXPECT_EQ(engine::settings::GetInt(FlagKey("IsValidDRAVUser_"), -1), 0);
    EXPECT_EQ(engine::settings::GetInt(FlagKey("IsValidFranchiseUser_"), -1), 1);
    for (const char* command :
         {"Mobile_GetStaticInfo", "Mobile_GetChemistryInfo", "Mobile_GetDepthChart", "Mobile_GetHubEntryData"})
        EXPECT_TRUE(server->Requests(command).empty()) << command;
}

TEST_F(PostSignIn, ACardTeamFetchesItsDataInOrderAndAMissingAnswerKeepsTheEarlierDecision)
{
    CardTeamData data;
    StartApp();
    SignInWith("account-full");
    Settle();
    // Sent in this order; they may arrive in any.
    std::vector<NetworkConfig::NetworkAPIs> order;
    for (const auto& row : Network().MethodNetworkDetails().Rows())
        order.push_back(row.networkAPI);
    using enum NetworkConfig::NetworkAPIs;
    EXPECT_THAT(order, ::testing::ElementsAre(enterDrav, getMyLeagues, getStaticInfo, getChemistryInfo, getDepthChart,
                                              getHubEntryData));
    EXPECT_TRUE(Network().IsStaticRPCDone() && Network().IsGetChemistryInfoRPCDone() &&
                Network().IsGetDepthChartRPCDone() && Network().IsEnterHubDataRPCDone());
    EXPECT_TRUE(data.staticInfo && data.chemistryInfo && data.depthChart && data.wallet);

    Network().PerformLogout();
    RunUntil([&] { return State() == STATE::READY; });
    server->ClearRequests();
    server->Fault("Mobile_EnterDrav", "norecord");
    SignInWith("account-full");
    Settle();
    EXPECT_EQ(serverInitialized.back(), true);
    EXPECT_EQ(server->Requests("Mobile_GetHubEntryData").size(), 1u);
}

TEST_F(PostSignIn, StaticDataWithoutAuctionSearchesIsFetchedOnceMore)
{
    StartApp();
    server->Fault("Mobile_GetStaticInfo", "reply*3", R"({"responseInfo": {"Value": {"SearchOptions": {}}}})");
    SignInWith("account-full");
    Settle();
    EXPECT_EQ(server->Requests("Mobile_GetStaticInfo").size(), 2u);
    EXPECT_TRUE(Network().IsStaticRPCDone());
    EXPECT_EQ(State(), STATE::LOGIN_SUCCESS);
    EXPECT_THAT(Log(), ::testing::HasSubstr("StaticInfo missing SEARCHFEATURE_AUCTIONS filter"));
}

TEST_F(PostSignIn, AWalletWithoutEveryCurrencySignsThePlayerOut)
{
    StartApp();
    server->Fault("Mobile_GetHubEntryData", "reply",
                  R"({"responseInfo": {"Value": {"responseData": {"uiErrorCode": 0, "message": "No wallet"},
                      "wallet": {"balances": {"COIN": 500, "POINT": 20}}}}})");
    SignInWith("account-full");
    RunUntil([&] { return serverInitialized.size() == 3 && State() == STATE::READY; });
    // The failure is reported, and then the sign-out.
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(true, false, false));
    ASSERT_FALSE(shell.popups.empty());
    EXPECT_EQ(shell.popups.front().title, "L_Logged_Out_Tittle");
    EXPECT_EQ(shell.popups.front().message, "L_Generic_Login_Error_Desc");
    EXPECT_THAT(Log(), ::testing::HasSubstr("Wallet balances do not contain all required currency types."));
}

TEST_F(PostSignIn, APersonaWithNeitherModeIsRefused)
{
    StartApp();
    server->Fault("Mobile_EnterDrav", "reply", R"({"responseInfo": {"Value": {"teamFound": false}}})");
    server->Fault("Mobile_GetMyLeagues", "reply", R"({"responseInfo": {"Value": {"Success": true, "Leagues": []}}})");
    SignInWith("account-full");
    RunUntil([&] { return State() == STATE::READY; });
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(false, false));
    EXPECT_THAT(Log(), ::testing::HasSubstr("[NetworkManager] User is not a valid DRAV or Franchise user"));
}

} // namespace
} // namespace trelm::testing
