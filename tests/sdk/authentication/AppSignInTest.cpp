#include "sandbox/core/Accounts.h"
#include "sandbox/core/Client.h"
#include "sdk/authentication/SignInTest.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/foundation/LoggingService.h"

#include <sys/stat.h>

#include <fstream>

namespace velk::authentication {
namespace {

using Status = foundation::IIdentityService::Status;
using support::IsError;
using testing::HasSubstr;
using testing::Not;
using AppSignIn = support::SignInTest;

constexpr std::uint32_t kCancelled = 4001;
constexpr std::uint32_t kOffline = 2;

TEST_F(AppSignIn, SignsInThroughThePageAndRestoresItOnRestartUntilLogout)
{
    const auto [response, error] = AppLogin("account-full");
    EXPECT_EQ(error, std::nullopt);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->success);
    const auto identity = hub->getIdentityService();
    EXPECT_EQ(identity->getStatus(0), Status::READY);
    EXPECT_EQ(identity->getUserId(0), std::to_string(sandbox::FindAccount("full")->id));
    EXPECT_EQ(identity->getPersonaInfoList(0)->size(), 3u);
    EXPECT_FALSE(identity->getTokenInfo(0)->anonymous);
    EXPECT_EQ(server->Requests("signin-choice").size(), 1u);

    service.reset();
    Restart();
    EXPECT_EQ(hub->getIdentityService()->getStatus(0), Status::UNUSED);
    EXPECT_EQ(std::get<1>(AppLogin("")), std::nullopt);
    EXPECT_EQ(browser.TakeAddress(), std::nullopt);
    EXPECT_EQ(hub->getIdentityService()->getStatus(0), Status::READY);

    support::Reports<AuthenticationService::Response, foundation::Error> loggedOut;
    service->logout(0, loggedOut.InGroup(396));
    EXPECT_TRUE(std::get<0>(Await(loggedOut))->success);
    EXPECT_EQ(hub->getIdentityService()->getStatus(0), Status::UNUSED);
    service.reset();
    Restart();
    EXPECT_EQ(std::get<1>(AppLogin("account-cards")), std::nullopt);
    EXPECT_EQ(hub->getIdentityService()->getUserId(0), std::to_string(sandbox::FindAccount("cards")->id));
}

TEST_F(AppSignIn, ABusyOrFailingServiceKeepsTheSavedSignInForTheNextTry)
{
    ASSERT_EQ(std::get<1>(AppLogin("account-full")), std::nullopt);
    for (const char* status : {"429 slow down", "408 <html>Request Timeout</html>", "503"}) {
        SCOPED_TRACE(status);
        service.reset();
        Restart();
        server->Fault("account-token", "status", status);
        EXPECT_THAT(std::get<1>(AppLogin("")), IsError(3u)) << "unavailable, not a refusal";
        server->Fault("account-token", "clear");
        service.reset();
        Restart();
        EXPECT_EQ(std::get<1>(AppLogin("")), std::nullopt) << "the saved sign-in still restores";
        EXPECT_EQ(browser.TakeAddress(), std::nullopt);
    }
}

TEST_F(AppSignIn, StatusIsReadyBeforeTheLoginIsReported)
{
    std::vector<std::string> heard;
    hub->getIdentityService()->addStatusUpdateCallback(
        {[&](Status status, std::uint32_t) { heard.push_back("status " + std::to_string(int(status))); }});
    service = MakeAppService();
    service->login(AuthenticationService::LoginQuickCodeRequest{}, {[&](auto, auto) {
                       heard.push_back("login, " + std::to_string(int(hub->getIdentityService()->getStatus(0))));
                   }});
    ChooseOnThePage("account-leagues");
    PumpUntil([&] { return !heard.empty() && heard.back().starts_with("login"); });
    EXPECT_THAT(heard, testing::ElementsAre("status 1", "status 2", "status 6", "login, 6"));
}

TEST_F(AppSignIn, CancellingOrAbandoningThePageEndsAsCancelled)
{
    EXPECT_THAT(std::get<1>(AppLogin("cancel")), IsError(kCancelled));
    EXPECT_EQ(hub->getIdentityService()->getStatus(0), Status::UNUSED);

    Configure(server->Origin() + "/account/", 1);
    EXPECT_THAT(std::get<1>(AppLogin("")), IsError(kCancelled));
    EXPECT_TRUE(browser.TakeAddress());
}

TEST_F(AppSignIn, ARedirectWithAnotherStateIsRefusedAndTheRightOneStillCounts)
{
    service = MakeAppService();
    support::Reports<AuthenticationService::Response, foundation::Error> reports;
    service->login(AuthenticationService::LoginQuickCodeRequest{}, reports.InGroup(396));
    const auto address = browser.AwaitAddress();
    const auto state = address.find("state=");
    auto forged = address;
    forged.replace(state + 6, forged.find('&', state) - state - 6, "forged");

    const auto refused = support::Follow(forged, "account-full");
    EXPECT_EQ(refused.status, 400);
    EXPECT_THAT(refused.body, HasSubstr("refused"));
    Pump();
    EXPECT_TRUE(reports.all.empty());

    EXPECT_EQ(support::Follow(address, "account-full").status, 200);
    EXPECT_EQ(std::get<1>(Await(reports)), std::nullopt);
}

TEST_F(AppSignIn, AStoppedAccountServiceIsOffline)
{
    ASSERT_EQ(std::get<1>(AppLogin("account-full")), std::nullopt);
    service.reset();
    Restart();
    server.reset();
    EXPECT_THAT(std::get<1>(AppLogin("")), IsError(kOffline));
    EXPECT_NE(hub->getIdentityService()->getStatus(0), Status::READY);
}

TEST_F(AppSignIn, AStoppedAccountServiceIsOfflineBeforeAnyBrowserOpens)
{
    server.reset();
    EXPECT_THAT(std::get<1>(AppLogin("")), IsError(kOffline));
    EXPECT_EQ(browser.TakeAddress(), std::nullopt);
    EXPECT_EQ(hub->getIdentityService()->getStatus(0), Status::UNUSED);
}

// The account service takes the code and keeps its answer: closing the provider gives the sign-in up there too, as it
// gives up the wait for the browser.
TEST_F(AppSignIn, AClosedProviderGivesUpAnExchangeThatTheAccountServiceKeepsUnanswered)
{
    server->Hold("account-token");
    service = MakeAppService();
    support::Reports<Response, Error> reports;
    service->login(AuthenticationService::LoginQuickCodeRequest{}, reports.InGroup(396));
    ChooseOnThePage("account-full");
    PumpUntil([&] { return server->Requests("account-token").size() == 1; });
    Pump();
    EXPECT_TRUE(reports.all.empty()) << "still waiting for the account service";
    provider->close();
    EXPECT_THAT(std::get<1>(Await(reports)), IsError(kCancelled));
    EXPECT_EQ(hub->getIdentityService()->getStatus(0), Status::UNUSED);

    server->Fault("account-token", "clear");
    server->Release("account-token");
    EXPECT_EQ(std::get<1>(AppLogin("account-full")), std::nullopt) << "the next sign-in goes through";
}

// The client secret and the tokens would cross in the clear: nothing is sent, and no page opens.
TEST_F(AppSignIn, AnAccountServiceOverPlainHttpElsewhereThanLoopbackIsOffline)
{
    Configure("http://192.0.2.7/account/");
    EXPECT_THAT(std::get<1>(AppLogin("")), IsError(kOffline));
    EXPECT_EQ(browser.TakeAddress(), std::nullopt);
    EXPECT_TRUE(server->Requests().empty());
}

// Asked to prompt, a login while signed in says so; asked to use the account, it goes on with it and shows no page.
TEST_F(AppSignIn, ALoginWhileSignedInSaysSoUnlessItUsesTheAccountAndLogoutIsSafeAtAnyTime)
{
    support::Reports<AuthenticationService::Response, foundation::Error> loggedOut;
    AuthenticationService::createService(hub)->logout(0, loggedOut);
    EXPECT_TRUE(std::get<0>(Await(loggedOut))->success);

    ASSERT_EQ(std::get<1>(AppLogin("account-full")), std::nullopt);
    EXPECT_THAT(std::get<1>(AppLogin("")), IsError(foundation::FoundationError::Code::INVALID_STATUS));

    using Request = AuthenticationService::LoginQuickCodeRequest;
    support::Reports<AuthenticationService::Response, foundation::Error> used;
    service->login(Request{.existingKivoLoginAction = Request::ExistingKivoLoginAction::AUTO_USE_ACCOUNT},
                   used.InGroup(396));
    const auto [response, error] = Await(used);
    EXPECT_EQ(error, std::nullopt);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->success);
    EXPECT_EQ(browser.TakeAddress(), std::nullopt);
    EXPECT_EQ(server->Requests("signin-choice").size(), 1u);
    EXPECT_EQ(hub->getIdentityService()->getUserId(0), std::to_string(sandbox::FindAccount("full")->id));
}

// The samples tune the library's log by its own name, as they do the foundation's.
TEST_F(AppSignIn, TheSignInLogsUnderTheLibrarysNameAndHeedsItsThreshold)
{
    using Level = foundation::ILoggingService::LogLevel;
    const auto logging = hub->getLoggingService();
    logging->setThresholdLogLevel(Level::VERBOSE);
    logging->setThresholdLogLevel(std::string("VelkAuthentication"), Level::ERR);
    logging->enableFileLogging(true);
    logging->enableConsoleLogging(false);
    ASSERT_EQ(std::get<1>(AppLogin("account-full")), std::nullopt);
    EXPECT_THAT(EverythingOnDisk(), Not(HasSubstr("is signed in")));

    logging->setThresholdLogLevel(std::string("VelkAuthentication"), Level::INFO);
    support::Reports<AuthenticationService::Response, foundation::Error> loggedOut;
    service->logout(0, loggedOut.InGroup(396));
    ASSERT_TRUE(std::get<0>(Await(loggedOut))->success);
    ASSERT_EQ(std::get<1>(AppLogin("account-full")), std::nullopt);
    EXPECT_THAT(EverythingOnDisk(), HasSubstr("[VelkAuthentication] Sign-in: User"));
}

TEST_F(AppSignIn, NoTokenOrSecretIsInTheClearOnDiskOrInTheLog)
{
    const auto logging = hub->getLoggingService();
    logging->setThresholdLogLevel(foundation::ILoggingService::LogLevel::VERBOSE);
    logging->enableFileLogging(true);
    logging->enableConsoleLogging(false);
    ASSERT_EQ(std::get<1>(AppLogin("account-full")), std::nullopt);
    const auto token = *hub->getIdentityService()->getAccessToken(0);
    service.reset();
    Restart();

    const auto everything = EverythingOnDisk();
    EXPECT_THAT(everything, HasSubstr("signed in"));
    EXPECT_THAT(everything, Not(HasSubstr(token)));
    EXPECT_THAT(everything, Not(HasSubstr(std::string(sandbox::client::kSecret))));
    EXPECT_THAT(everything, Not(HasSubstr("refresh.")));
    struct stat saved {};
    ASSERT_EQ(stat((profile / "data" / "trelm-sdk" / "signin").c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((profile / "data" / "trelm-sdk" / "install-key").c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 0777, 0600u);
}

// Every install of the app has the same seed; what one saved must not open in another, which has its own key.
TEST_F(AppSignIn, ASavedSignInOpensOnlyInTheInstallThatSavedIt)
{
    ASSERT_EQ(std::get<1>(AppLogin("account-full")), std::nullopt);
    service.reset();
    Restart();
    const auto key = profile / "data" / "trelm-sdk" / "install-key";
    std::ofstream(key, std::ios::trunc) << std::string(64, '7');

    AppLogin("");
    EXPECT_NE(hub->getIdentityService()->getStatus(0), Status::READY);
}

} // namespace
} // namespace velk::authentication
