/*
 * Follows sign-ins that succeed: the first one by hand, the automatic one after a restart, and
 * those after a sign-out or a change of persona. Each test compares the app's state with the
 * requests that the server received, so a step that should be skipped shows as an empty list.
 * QuitApp followed by StartApp stands for a restart: stored ids and cached files remain, and the
 * server keeps its request lists until ClearRequests.
 */
#include "gateway/support/GatewayTest.h"

#include "engine/http/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "gateway/protocol/JsonManager.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "sandbox/core/Accounts.h"
#include "sandbox/core/Client.h"

#include <nlohmann/json.hpp>

namespace trelm::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using SignIn = GatewayTest;

TEST_F(SignIn, AFirstStartWaitsForTheTapThenSignsInThroughEveryStep)
{
    StartApp();
    // Nothing is stored yet, so the automatic attempt ends in READY, reports false and sends none
    // of the sign-in requests.
    Network().TryAutoLogin();
    RunUntil([&] { return !serverInitialized.empty(); });
    EXPECT_EQ(State(), STATE::READY);
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(false));
    for (const char* route : {"persona-list", "persona-code", "persona-token", "login"})
        EXPECT_TRUE(server->Requests(route).empty()) << route;

    // The 1 picks the second persona, the same index that is read from the sandbox list below. A
    // client that just took the first would fail the checks on the id.
    SignInWith("account-full", 1);
    EXPECT_EQ(State(), STATE::LOGIN_SUCCESS);
    EXPECT_EQ(personaRequests, 1);
    // The false is left from the automatic attempt; this sign-in adds only the true.
    EXPECT_THAT(serverInitialized, ::testing::ElementsAre(false, true));
    EXPECT_TRUE(Network().IsLoggedIn());
    EXPECT_FALSE(shell.loading);
    const auto& chosen = sandbox::Personas()[1];
    EXPECT_EQ(Network().GetSelectedPersona()->personaId, QString::number(chosen.id));
    EXPECT_EQ(Network().GetCurrentUserPlatform()->Namespace,
              QString::fromStdString(std::string(chosen.platform.personaNamespace)));

    const auto account = server->Requests("persona-list");
    ASSERT_EQ(account.size(), 1u);
    EXPECT_EQ(account[0].Header("X-Expand-Results"), "true");
    const auto code = server->Requests("persona-code");
    ASSERT_EQ(code.size(), 1u);
    EXPECT_THAT(code[0].target, HasSubstr("&machineProfileKey=null&persona_id=" + std::to_string(chosen.id)));
    const auto token = server->Requests("persona-token");
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The match stops right after "client_secret=" and takes up again at "&release_type", so what
    // lies between is not checked here.
    EXPECT_THAT(token[0].body, ::testing::StartsWith("client_id=" + std::string(sandbox::client::kId) +
                                                     "&grant_type=authorization_code&client_secret="));
    EXPECT_THAT(token[0].body, ::testing::EndsWith("&release_type=prod&authentication_source=317239&token_format=JWS"));
    const auto login = server->Requests("login");
    ASSERT_EQ(login.size(), 1u);
    // This and the product name in the body come from the chosen persona's platform, so they show
    // that the choice reaches the login.
    EXPECT_EQ(login[0].Header("X-CORVANE-ID"), chosen.platform.serviceId);
    EXPECT_EQ(login[0].Header("X-Application-Key"), "BRENNIC-TRELM");
    EXPECT_THAT(login[0].body, HasSubstr("\",\"productName\":\"" + std::string(chosen.platform.productName) + "\"}"));

    EXPECT_EQ(server->Requests("Mobile_EnterDrav").size(), 1u);
    EXPECT_EQ(AuthenticationStorage::GetSelectedPersonaId(AuthenticationStorage::GetUserId()),
              QString::number(chosen.id));
}

TEST_F(SignIn, ARestartSignsInByItselfWithTheStoredPersonaAndTheCachedData)
{
    StartApp();
    SignInWith();
    // The hub command is the last one sent. With it received and nothing in flight, the answers
    // have come in before the app quits, and the next start can find them in the cache.
    RunUntil([&] { return server->Requests("Mobile_GetHubEntryData").size() == 1 && engine::http::InFlight() == 0; });
    EXPECT_EQ(server->Requests("Mobile_GetStaticInfo").size(), 1u);
    QuitApp();
    server->ClearRequests();

    StartApp();
    const int asked = personaRequests;
    Network().TryAutoLogin();
    RunUntil([&] { return State() == STATE::LOGIN_SUCCESS; });
    RunUntil([&] { return server->Requests("Mobile_GetHubEntryData").size() == 1 && engine::http::InFlight() == 0; });
    EXPECT_EQ(personaRequests, asked);
    // Both come from the cache after a restart, while the hub data is asked for again.
    EXPECT_TRUE(server->Requests("Mobile_GetChemistryInfo").empty());
    EXPECT_TRUE(server->Requests("Mobile_GetStaticInfo").empty());

    QuitApp();
    const auto file = JsonManager::GetCacheFilePath(JsonManager::CacheKey(NetworkConfig::NetworkAPIs::getStaticInfo));
    // The JSON breaks off inside an array. It is written while the app is down, so the next start
    // meets an unreadable cache file and has to fetch that data again.
    ASSERT_TRUE(engine::files::WriteAtomically(file, "{\"responseInfo\": {\"Value\": [1, 2"));
    StartApp();
    Network().TryAutoLogin();
    RunUntil([&] { return server->Requests("Mobile_GetStaticInfo").size() == 1 && engine::http::InFlight() == 0; });
    // One broken file costs one request: the other cached answers still serve.
    EXPECT_EQ(server->Requests("Mobile_GetChemistryInfo").size(), 0u);
}

TEST_F(SignIn, AStoredPersonaThatIsNoLongerOfferedAsksForAChoiceAgain)
{
    StartApp();
    SignInWith();
    QuitApp();
    const QString user = AuthenticationStorage::GetUserId();
    // An id that is not among the personas the account offers, written while the app is down so
    // that the next start reads it.
    AuthenticationStorage::SaveSelectedPersonaId(user, "9100200399");

    StartApp();
    const int asked = personaRequests;
    Network().TryAutoLogin();
    // Failure ends the wait as well, so a wrong outcome shows in the check below and not as a wait
    // that runs out.
    RunUntil([&] { return State() == STATE::PERSONA_CONFIRMATION || State() == STATE::LOGIN_FAILED; });
    EXPECT_EQ(State(), STATE::PERSONA_CONFIRMATION);
    EXPECT_EQ(personaRequests, asked + 1);
    EXPECT_TRUE(shell.popups.empty());
    Network().ConfirmPersonaSelection(Network().GetPersonaList().at(0).personaId);
    RunUntil([&] { return State() == STATE::LOGIN_SUCCESS; });
    // The new choice replaces the stale id, so the next start need not ask again.
    EXPECT_EQ(AuthenticationStorage::GetSelectedPersonaId(user), Network().GetPersonaList().at(0).personaId);
}

TEST_F(SignIn, SignOutForgetsTheSessionSoTheNextAccountGetsItsOwnToken)
{
    StartApp();
    SignInWith("account-full");
    Network().PerformLogout();
    RunUntil([&] { return State() == STATE::READY; });
    EXPECT_TRUE(AuthenticationStorage::GetUserId().isEmpty());
    EXPECT_FALSE(Network().GetSelectedPersona());

    SignInWith("account-leagues");
    EXPECT_EQ(State(), STATE::LOGIN_SUCCESS);
    // One token for each account. Had the first one been kept over the sign-out, there would be
    // just 1 request and the second account would run on it.
    EXPECT_EQ(server->Requests("persona-token").size(), 2u);
    EXPECT_EQ(Network().GetSelectedPersona()->personaId, QString::number(sandbox::MainPersona("leagues").id));
}

TEST_F(SignIn, NoTokenCodeSecretOrSessionIsEverSaid)
{
    StartApp();
    SignInWith();
    const auto login = server->Requests("login");
    ASSERT_FALSE(login.empty());
    // The secrets are read from the server's replies, so the test looks for the very values that
    // the app was given.
    const auto session = nlohmann::json::parse(login[0].reply.body)["userLoginInfo"]["sessionKey"].get<std::string>();
    const auto token = server->Requests("persona-token");
    const auto personaToken = nlohmann::json::parse(token[0].reply.body)["access_token"].get<std::string>();
    const auto said = EverythingSaid();
    // Proves that the output of the login was captured, so not finding the secrets in it means
    // something.
    EXPECT_THAT(said, HasSubstr("got a valid corvane session id"));
    for (const auto& secret : {session, personaToken, std::string(sandbox::client::kSecret)})
        EXPECT_THAT(said, Not(HasSubstr(secret)));
}

TEST_F(SignIn, APageOpenedInsideTheAppGoesToTheBrowserWithTheListenerAndLeavesTheHubStanding)
{
    StartApp();
    SignInWith();
    const std::string page = server->Origin() + "/www/help";
    Auth().OpenURL(QString::fromStdString(page), false);
    // The address must reach the browser unchanged.
    EXPECT_EQ(browser.AwaitAddress(), page);
    EXPECT_THAT(Log(), HasSubstr("[BrowserEventListener] Created with handle 1"));

    // The listener shares its handle with the first hub; signing out and in again must find that hub alive.
    Network().PerformLogout();
    RunUntil([&] { return State() == STATE::READY; });
    SignInWith("account-leagues");
    EXPECT_EQ(State(), STATE::LOGIN_SUCCESS);
}

} // namespace
} // namespace trelm::testing
