/*
 * Signs in against a test server and checks what follows the login: which first-data commands go
 * out, what is stored about the persona, and how the start-up is reported. The tests plant faults
 * or holds before the request that is to meet them, let the app run with Settle or RunUntil, and
 * then compare what the fixture recorded. serverInitialized gathers one bool for each report, so
 * its order tells a failed start (false first) from one that succeeded and was then undone (true,
 * then false). These records pile up over a test, so a test that signs in again clears them or
 * counts on from the old ones.
 */
#include "gateway/support/GatewayTest.h"

#include "engine/core/Jobs.h"
#include "engine/storage/Settings.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "records/cardteam/CardTeamData.h"
#include "sandbox/core/Accounts.h"

namespace trelm::testing {
namespace {

using PostSignIn = GatewayTest;

// Joins prefix, user id, an underscore and persona id, so user 7 with persona 9 gives
// "IsValidDRAVUser_7_9". Both ids are read at the moment of the call, so it has to be called while
// the player is signed in: a sign-out empties the stored user id.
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
    // The default of -1 tells a flag that was never written from one stored as 0.
    EXPECT_EQ(engine::settings::GetInt(FlagKey("IsValidDRAVUser_"), -1), 0);
    EXPECT_EQ(engine::settings::GetInt(FlagKey("IsValidFranchiseUser_"), -1), 1);
    for (const char* command :
         {"Mobile_GetStaticInfo", "Mobile_GetChemistryInfo", "Mobile_GetDepthChart", "Mobile_GetHubEntryData"})
        EXPECT_TRUE(server->Requests(command).empty()) << command;
}

TEST_F(PostSignIn, ACardTeamFetchesItsDataInOrderAndAMissingAnswerKeepsTheEarlierDecision)
{
    // Nothing is handed this object, yet the replies fill its fields, so it has to exist before
    // the sign-in starts.
    CardTeamData data;
    StartApp();
    SignInWith("account-full");
    Settle();
    // Sent in this order; they may arrive in any.
    std::vector<NetworkConfig::NetworkAPIs> order;
    // The client's own log is read here because it keeps the order of sending, which the server's
    // lists per command cannot show.
    for (const auto& row : Network().MethodNetworkDetails().Rows())
        order.push_back(row.networkAPI);
    using enum NetworkConfig::NetworkAPIs;
    // ElementsAre also fixes the number of rows, so a command sent twice fails here just like a
    // wrong order.
    EXPECT_THAT(order, ::testing::ElementsAre(enterDrav, getMyLeagues, getStaticInfo, getChemistryInfo, getDepthChart,
                                              getHubEntryData));
    EXPECT_TRUE(Network().IsStaticRPCDone() && Network().IsGetChemistryInfoRPCDone() &&
                Network().IsGetDepthChartRPCDone() && Network().IsEnterHubDataRPCDone());
    EXPECT_TRUE(data.staticInfo && data.chemistryInfo && data.depthChart && data.wallet);
    EXPECT_THAT(Log(), ::testing::HasSubstr(R"([NetworkManager] Network Success: {"teamFound":true})"));

    // The second sign-in gets no usable answer about the card team. That the hub command still
    // goes out shows that the decision of the first sign-in outlived the sign-out.
    Network().PerformLogout();
    RunUntil([&] { return State() == STATE::READY; });
    // Drops the hub request of the first sign-in; otherwise the count at the end would be 2.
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
    // The fault covers three replies although two requests are expected. So it is the client that
    // stops after the second, not a good reply that ends the asking.
    server->Fault("Mobile_GetStaticInfo", "reply*3", R"({"responseInfo": {"Value": {"SearchOptions": {}}}})");
    SignInWith("account-full");
    Settle();
    EXPECT_EQ(server->Requests("Mobile_GetStaticInfo").size(), 2u);
    // The step counts as done although neither reply had the filter, and the player stays signed
    // in.
    EXPECT_TRUE(Network().IsStaticRPCDone());
    EXPECT_EQ(State(), STATE::LOGIN_SUCCESS);
    EXPECT_THAT(Log(), ::testing::HasSubstr("StaticInfo missing SEARCHFEATURE_AUCTIONS filter"));
}

TEST_F(PostSignIn, AHubReplyWithoutEveryCurrencyOrWithoutItsStatusSignsThePlayerOut)
{
    struct Case {
        const char* reply;
        const char* logged;
    };
    // Each reply lacks one thing only: the first has a status block but no TRAINING balance, the
    // second has all three balances but no responseData.
    const Case cases[] = {
        {R"({"responseInfo": {"Value": {"responseData": {"uiErrorCode": 0, "message": "No wallet"},
             "wallet": {"balances": {"COIN": 500, "POINT": 20}}}}})",
         "Wallet balances do not contain all required currency types."},
        // A missing status block is no success, though its code would read as 0.
        {R"({"responseInfo": {"Value": {"wallet": {"balances": {"COIN": 500, "POINT": 20, "TRAINING": 3}}}}})",
         "EnterHubData"},
    };
    StartApp();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply);
        // Entries left from the case before would carry the count past three, and the wait below
        // would never be met.
        serverInitialized.clear();
        shell.popups.clear();
        server->Fault("Mobile_GetHubEntryData", "reply", each.reply);
        SignInWith("account-full");
        RunUntil([&] { return serverInitialized.size() == 3 && State() == STATE::READY; });
        // The failure is reported, and then the sign-out.
        EXPECT_THAT(serverInitialized, ::testing::ElementsAre(true, false, false));
        ASSERT_FALSE(shell.popups.empty());
        EXPECT_EQ(shell.popups.front().title, "L_Logged_Out_Tittle");
        EXPECT_EQ(shell.popups.front().message, "L_Generic_Login_Error_Desc");
        EXPECT_THAT(Log(), ::testing::HasSubstr(each.logged));
        EXPECT_FALSE(Network().IsLoggedIn());
    }
}

TEST_F(PostSignIn, SeveralFailingDataStepsSignThePlayerOutOnce)
{
    StartApp();
    // All three faults are in place before the sign-in, so several steps fail within the same
    // start-up and each could ask for a sign-out.
    server->Fault("Mobile_GetChemistryInfo", "status", "500");
    server->Fault("Mobile_GetDepthChart", "status", "500");
    server->Fault("Mobile_GetHubEntryData", "status", "500");
    SignInWith("account-full");
    RunUntil([&] { return State() == STATE::READY; });
    // READY is reached with the first sign-out. Running on gives the other failing replies time to
    // come in, so that a second popup or logout would be counted below.
    Settle();
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(true, false, false)) << "reported once, then signed out";
    EXPECT_EQ(shell.popups.size(), 1u);
    // The state would be READY after one logout or after two, so the log line is counted instead.
    EXPECT_EQ(QString::fromStdString(Log()).count("[AuthenticationManager] AuthenticationService Performing logout"),
              1);
}

TEST_F(PostSignIn, AGatewayThatExpiresEveryFirstDataEndsTheSignInAfterOneRetry)
{
    StartApp();
    // The star keeps the fault in force for later requests too, so the sign-in after the first
    // expiry runs into the same one.
    server->Fault("Mobile_GetMyLeagues", "expire*");
    SignInWith("account-full");
    Settle();
    ASSERT_EQ(sessionExpiries, 1);
    Network().PerformManualLogin(); // as the shell does on an expiry
    // Waiting for the second login first makes sure that the READY awaited next comes from the
    // retry and not from before it.
    RunUntil([&] { return server->Requests("login").size() == 2; });
    RunUntil([&] { return State() == STATE::READY; });
    Settle();
    EXPECT_EQ(sessionExpiries, 1) << "the second expiry ends the sign-in instead of starting another";
    EXPECT_EQ(server->Requests("login").size(), 2u);
    ASSERT_FALSE(shell.popups.empty());
    EXPECT_EQ(shell.popups.back().title, "L_Logged_Out_Tittle");
    EXPECT_FALSE(shell.loading);
    EXPECT_FALSE(Network().IsLoggedIn());
}

TEST_F(PostSignIn, APersonaWithNeitherModeIsRefused)
{
    StartApp();
    // Both commands are answered properly, one with no team and one with an empty league list, so
    // the refusal rests on what the answers say and not on a failed request.
    server->Fault("Mobile_EnterDrav", "reply", R"({"responseInfo": {"Value": {"teamFound": false}}})");
    server->Fault("Mobile_GetMyLeagues", "reply", R"({"responseInfo": {"Value": {"Success": true, "Leagues": []}}})");
    SignInWith("account-full");
    RunUntil([&] { return State() == STATE::READY; });
    // No true comes first, because the persona is judged before the start-up is reported as good.
    // Failing card team data, which is fetched later, gives true, false, false.
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(false, false));
    EXPECT_THAT(Log(), ::testing::HasSubstr("[NetworkManager] User is not a valid DRAV or Franchise user"));
}

TEST_F(PostSignIn, ALostConnectionDuringTheFirstDataSignsNobodyOutAndRetryAsksAgain)
{
    // As the shell does: at the root, the no-internet popup, whose Retry pings.
    Hooks().exitToRoot = [this](ExitToRootReason reason) {
        shell.exits.push_back(reason);
        engine::jobs::Enqueue(scene,
                              [this] { Network().SetInternetAvailability(false, [this] { Network().DoPingRPC(); }); });
    };
    StartApp();
    // The two commands swap roles: the first loses its connection while the answer to the second
    // is held back. Running both ways round shows that neither depends on being the one that got
    // through.
    const std::pair<const char*, const char*> cases[] = {{"Mobile_EnterDrav", "Mobile_GetMyLeagues"},
                                                         {"Mobile_GetMyLeagues", "Mobile_EnterDrav"}};
    for (const auto& entry : cases) {
        // Named, not bound: the lambdas below see them.
        const char* dropped = entry.first;
        const char* other = entry.second;
        SCOPED_TRACE(dropped);
        // The first pass ends signed in, so the second has to sign out before it can sign in by
        // hand.
        if (State() == STATE::LOGIN_SUCCESS) {
            Network().PerformLogout();
            RunUntil([&] { return State() == STATE::READY; });
        }
        serverInitialized.clear();
        // Has to come after the sign-out and before the login. A retry left from the first pass
        // would satisfy the waits below at once.
        shell = {};
        server->ClearRequests();
        server->Fault(dropped, "drop");
        server->Hold(other); // its answer comes once the connection is back: no answer gets through before
        // The counter runs on over both passes, so only a rise above this value means that a
        // persona is being asked for now.
        const int asked = personaRequests;
        Network().PerformManualLogin();
        ChooseOnThePage("account-full");
        // Either may come first, the question for a persona or the popup, and the choice is
        // confirmed only if it was asked for.
        RunUntil([&] { return personaRequests > asked || bool(shell.retry); });
        if (personaRequests > asked)
            Network().ConfirmPersonaSelection(Network().GetPersonaList().at(0).personaId);
        RunUntil([&] { return bool(shell.retry); });
        // Time moves on past the popup, so that a second exit or a late report would be on record
        // before the checks.
        Advance(2);
        EXPECT_THAT(shell.exits, ::testing::ElementsAre(ExitToRootReason::NoInternet));
        EXPECT_TRUE(serverInitialized.empty()) << "the start-up waits for the connection";
        EXPECT_TRUE(Network().IsLoggedIn());
        EXPECT_FALSE(shell.loading);
        EXPECT_TRUE(shell.popups.empty()) << "nobody is told they were signed out";

        shell.retry();
        // Two, because the server also lists the request whose connection it dropped: that one and
        // the one sent after the retry.
        RunUntil([&] { return server->Requests(dropped).size() == 2; });
        server->Fault(other, "clear");
        server->Release(other);
        RunUntil([&] { return !serverInitialized.empty(); });
        Settle();
        EXPECT_THAT(serverInitialized, ::testing::ElementsAre(true));
        EXPECT_EQ(server->Requests(other).size(), 1u) << "its late answer serves: it is not asked twice";
        EXPECT_EQ(State(), STATE::LOGIN_SUCCESS);
    }
}

TEST_F(PostSignIn, AnExpiryDuringTheFirstDataCountsAsSignedOutUntilTheShellSignsInAgain)
{
    StartApp();
    server->Fault("Mobile_GetMyLeagues", "expire");
    SignInWith("account-full");
    Settle();
    // One report only, unlike the pair that a refusal leaves: an expiry waits for the shell to
    // sign in again.
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(false));
    EXPECT_EQ(sessionExpiries, 1);
    EXPECT_FALSE(Network().IsLoggedIn());
    EXPECT_FALSE(shell.loading) << "nobody may be there to take the overlay down";

    // No page is followed and no persona confirmed here. The app signs in with what it still has
    // stored, so an expiry must not clear that.
    Network().PerformManualLogin();
    RunUntil([&] { return serverInitialized.size() == 2; });
    EXPECT_EQ(serverInitialized.back(), true);
    EXPECT_TRUE(Network().IsLoggedIn());
}

TEST_F(PostSignIn, AnExpiredReplyOfASessionThatANewSignInReplacedExpiresNothing)
{
    StartApp();
    SignInWith("account-full");
    Settle();
    // This first expiry ends the session on purpose, so that the next ping belongs to a dead one.
    server->Fault("ping", "expire");
    Network().DoPingRPC();
    RunUntil([&] { return sessionExpiries == 1; });
    // Sent under the dead session, and answered only after the app has signed in again.
    server->Hold("ping");
    Network().DoPingRPC();
    // The ping must have reached the server before the new sign-in starts; sent later, it would
    // belong to the new session and prove nothing.
    RunUntil([&] { return server->Held("ping") == 1; });
    Network().PerformManualLogin();
    RunUntil([&] { return serverInitialized.size() == 2; });
    server->Release("ping");
    Settle();
    EXPECT_EQ(sessionExpiries, 1);
    EXPECT_TRUE(Network().IsLoggedIn());
    // The first login and the one that replaced it. A third would mean that the late reply had
    // started another sign-in.
    EXPECT_EQ(server->Requests("login").size(), 2u);
}

TEST_F(PostSignIn, AnExpiryThatTheSessionOutlivedDoesNotSwallowTheNext)
{
    StartApp();
    SignInWith("account-full");
    Settle();
    // Said expired, though the gateway still knows the session; the sign-in that this starts is never made.
    server->Fault(
        "ping", "reply",
        R"({"error": {"component": 0, "errorcode": 1074003968, "errorname": "ERR_AUTHENTICATION_REQUIRED"}})");
    Network().DoPingRPC();
    RunUntil([&] { return sessionExpiries == 1; });
    Network().DoPingRPC(); // answered under the same session
    RunUntil([&] { return server->Requests("ping").size() == 2; });
    // The wait above ends when the request arrives. Its answer has to be handled too before the
    // real expiry is planted, as that answer shows the session to be alive.
    Settle();
    server->Fault("ping", "expire");
    Network().DoPingRPC();
    RunUntil([&] { return server->Requests("ping").size() == 3; });
    Settle();
    // One for the expiry that was only claimed and one for the real one. Had the app gone on
    // treating the session as already expired, this would stay at 1.
    EXPECT_EQ(sessionExpiries, 2);
}

TEST_F(PostSignIn, CardTeamDataThatLostTheConnectionIsAskedForAgainOnlyWhenNotOnItsWay)
{
    StartApp();
    server->Fault("Mobile_GetStaticInfo", "drop");
    SignInWith("account-full");
    Settle();
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(true)) << "nobody is signed out for a lost connection";
    EXPECT_FALSE(Network().IsStaticRPCDone());
    EXPECT_TRUE(Network().IsEnterHubDataRPCDone());

    // Holding the answer keeps the first new request under way while the second call is made,
    // which is the case under test.
    server->Hold("Mobile_GetStaticInfo");
    Network().RequestMissingStartupData();
    Network().RequestMissingStartupData();
    RunUntil([&] { return server->Held("Mobile_GetStaticInfo") == 1; });
    server->Release("Mobile_GetStaticInfo");
    RunUntil([&] { return Network().IsStaticRPCDone(); });
    Settle();
    // The dropped request and one more. If the second call had sent its own, there would be 3.
    EXPECT_EQ(server->Requests("Mobile_GetStaticInfo").size(), 2u);
    EXPECT_EQ(server->Requests("Mobile_GetHubEntryData").size(), 1u) << "what is in is not asked again";
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(true));
}

} // namespace
} // namespace trelm::testing
