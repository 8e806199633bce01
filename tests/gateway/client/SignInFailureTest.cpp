/*
 * Makes the sign-in fail at each of its steps and checks what the player is told, what state is
 * left and what is logged. Faults are planted by route name before the attempt. Most failures end
 * in a sign-out that finishes some time later, so tests wait for READY before they look at the
 * stored user id. A dropped connection is different: it offers a retry that carries the same
 * attempt on.
 */
#include "gateway/support/GatewayTest.h"

#include "engine/http/Http.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "sandbox/core/Client.h"

#include <nlohmann/json.hpp>

namespace trelm::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using SignInFailure = GatewayTest;

// Error codes that the server is made to send with a login reply. The log prints them in decimal,
// so 0xE0001 appears there as 917505.
constexpr int kRetryLogin = 0xE0001;
constexpr int kDuplicateLogin = 0x2D0001;

TEST_F(SignInFailure, AnHttp500AtEachStepFailsTheSignInWithoutSayingASecret)
{
    StartApp();
    struct Step {
        const char* route;
        const char* title;
    };
    // Listed in the order in which the sign-in reaches them. Each fault is used up by its own
    // attempt, so the next attempt gets one step further.
    const Step steps[] = {
        {"persona-list", "L_Failed_To_Fetch_Persona_Title"},  {"persona-code", "L_Failed_To_Fetch_Persona_Title"},
        {"persona-token", "L_Failed_To_Fetch_Persona_Title"}, {"login", "L_Generic_Login_Error_Title"},
        {"Mobile_EnterDrav", "L_Logged_Out_Tittle"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.route);
        shell.popups.clear();
        server->Fault(step.route, "status", "500 {\"note\": \"broken\"}");
        AttemptSignIn();
        ASSERT_FALSE(shell.popups.empty());
        EXPECT_EQ(shell.popups.front().title, step.title);
        EXPECT_NE(State(), STATE::LOGIN_SUCCESS);
        // This command runs after the login, so its failure has to undo a session. The stored user
        // id is gone only once that sign-out is done.
        if (std::string_view(step.route).starts_with("Mobile"))
            RunUntil([&] { return State() == STATE::READY; });
        EXPECT_TRUE(AuthenticationStorage::GetUserId().isEmpty());
    }
    std::vector<std::string> secrets{std::string(sandbox::client::kSecret)};
    for (const auto& exchange : server->Requests("persona-token")) {
        // A failed reply has the planted error as its body and no token to collect.
        if (exchange.reply.status == 200)
            secrets.push_back(nlohmann::json::parse(exchange.reply.body)["access_token"]);
    }
    for (const auto& exchange : server->Requests("persona-code")) {
        // The code comes back in the address of a redirect; 5 is the length of "code=", so what
        // follows it is taken.
        if (const auto at = exchange.reply.location.find("code="); at != std::string::npos)
            secrets.push_back(exchange.reply.location.substr(at + 5));
    }
    for (const auto& exchange : server->Requests("login")) {
        if (exchange.reply.status == 200)
            secrets.push_back(nlohmann::json::parse(exchange.reply.body)["userLoginInfo"]["sessionKey"]);
    }
    // Guards against passing with nothing collected: the client secret alone would make just 1.
    EXPECT_GE(secrets.size(), 5u);
    const auto said = EverythingSaid();
    // Shows that the failures really were logged, without which the absence of secrets would mean
    // nothing.
    EXPECT_THAT(said, HasSubstr("Request failed. Error: "));
    for (const auto& secret : secrets)
        EXPECT_THAT(said, Not(HasSubstr(secret)));
}

TEST_F(SignInFailure, TheGatewaysRetryCodeRestartsTheLoginOnceAndADuplicateLoginSaysSo)
{
    StartApp();
    // Both the first login and its restart get the retry code, so a count of two shows that the
    // client restarts once and then gives up.
    server->Fault("login", "error*2", std::to_string(kRetryLogin));
    AttemptSignIn();
    EXPECT_EQ(server->Requests("login").size(), 2u);
    EXPECT_EQ(State(), STATE::READY);
    ASSERT_FALSE(shell.popups.empty());
    EXPECT_THAT(Log(), HasSubstr("failed to get valid corvane session id code: 917505 errorname: ERR_INJECTED"));

    shell.popups.clear();
    server->ClearRequests();
    server->Fault("login", "error", std::to_string(kDuplicateLogin));
    AttemptSignIn();
    // Unlike the retry code, a duplicate login is not tried again.
    EXPECT_EQ(server->Requests("login").size(), 1u);
    ASSERT_FALSE(shell.popups.empty());
    EXPECT_EQ(shell.popups.front().title, "L_Duplicate_Login_Error");
    EXPECT_EQ(shell.popups.front().message, "L_Logged_Out_Tittle");
}

TEST_F(SignInFailure, ALoginReplyWithoutASessionIsNoSignIn)
{
    StartApp();
    // The reply is readable JSON and no error, but it lacks the userLoginInfo that holds the
    // session key.
    server->Fault("login", "reply", "{\"isAnonymous\": false}");
    AttemptSignIn();
    EXPECT_NE(State(), STATE::LOGIN_SUCCESS);
    EXPECT_THAT(Log(), HasSubstr("SetState : LOGIN_FAILED message : failed to get valid corvane session id"));
    EXPECT_FALSE(Network().IsLoggedIn());
}

TEST_F(SignInFailure, FailuresWhileAPopupShowsAddNoPopupButStillSignOut)
{
    StartSignedIn();
    // Reports a popup as showing from the first recorded one on, so the second failure finds the
    // screen taken.
    Hooks().isPopupShowing = [this] { return !shell.popups.empty(); };
    Auth().SetState(STATE::LOGIN_FAILED, "first");
    Auth().SetState(STATE::LOGIN_FAILED, "second");
    EXPECT_EQ(shell.popups.size(), 1u);
    const auto log = QString::fromStdString(Log());
    // One logout for each failure: leaving out the popup must not leave out the sign-out.
    EXPECT_EQ(log.count("[AuthenticationManager] AuthenticationService Performing logout"), 2);
    RunUntil([&] { return State() == STATE::READY; });
    EXPECT_FALSE(Network().IsLoggedIn());
}

TEST_F(SignInFailure, CancellingThePageForgetsTheStoredPlayer)
{
    StartApp();
    Network().PerformManualLogin();
    std::optional<std::string> address;
    // The assignment inside the condition takes the address as soon as the app has opened the
    // page, and keeps it for the step below.
    RunUntil([&] { return bool(address = browser.TakeAddress()); });
    support::Follow(*address, "cancel");
    // Either state ends the sign-out, so the wait does not hang on one that failed.
    RunUntil([&] { return State() == STATE::READY || State() == STATE::LOGOUT_FAILED; });
    std::vector<QString> titles;
    for (const auto& popup : shell.popups)
        titles.push_back(popup.title);
    EXPECT_THAT(titles, ::testing::ElementsAre("L_Generic_Login_Error_Title", "L_LOGIN_CANCELLED_BY_USER_TITLE"));
    EXPECT_TRUE(AuthenticationStorage::GetUserId().isEmpty());
    // Cancelling yields no account, so the personas are never asked for.
    EXPECT_TRUE(server->Requests("persona-list").empty());
}

TEST_F(SignInFailure, AnAccountWithoutAPlayerIsToldSoAndSignedOut)
{
    StartApp();
    SignInWith("account-nopersona");
    // Each holds for an empty list too, so the list must also be shown to have an entry.
    EXPECT_THAT(serverInitialized, ::testing::AllOf(::testing::Not(::testing::IsEmpty()), ::testing::Each(false)));
    ASSERT_EQ(shell.popups.size(), 1u);
    EXPECT_EQ(shell.popups.front().title, "L_No_Persona");
    EXPECT_EQ(server->Requests("persona-list").size(), 1u);
    EXPECT_TRUE(server->Requests("persona-code").empty());
    EXPECT_EQ(personaRequests, 0);
    RunUntil([&] { return State() == STATE::READY; });
    EXPECT_TRUE(AuthenticationStorage::GetUserId().isEmpty());
}

TEST_F(SignInFailure, ADroppedConnectionAtAStepIsRetriedFromThePopup)
{
    StartApp();
    for (const char* route : {"persona-list", "persona-token", "login"}) {
        SCOPED_TRACE(route);
        server->ClearRequests();
        // Keeps dropping until it is cleared, so a request that the client sends again by itself
        // fails as well and the popup has to appear.
        server->Fault(route, "drop*");
        shell.retry = nullptr;
        shell.noInternetOnTop = false;
        if (State() == STATE::LOGIN_SUCCESS) {
            Network().PerformLogout();
            RunUntil([&] { return State() == STATE::READY; });
        }
        Network().PerformManualLogin();
        std::optional<std::string> address;
        RunUntil([&] { return bool(address = browser.TakeAddress()); });
        support::Follow(*address, "account-full");
        // A lost persona list brings the popup before any choice. The token and the login come
        // after it, so there the choice has to be confirmed to reach the fault.
        RunUntil([&] { return bool(shell.retry) || State() == STATE::PERSONA_CONFIRMATION; });
        if (State() == STATE::PERSONA_CONFIRMATION) {
            Network().ConfirmPersonaSelection(Network().GetPersonaList().at(0).personaId);
            RunUntil([&] { return bool(shell.retry); });
        }
        ASSERT_TRUE(shell.retry);
        EXPECT_FALSE(shell.loading);
        // Copied before the retry, to compare with what the retry sends.
        const auto sent = server->Requests(route);
        ASSERT_FALSE(sent.empty());
        server->Fault(route, "clear");
        shell.retry();
        EXPECT_TRUE(shell.loading);
        RunUntil([&] { return State() == STATE::LOGIN_SUCCESS || State() == STATE::PERSONA_CONFIRMATION; });
        // When the persona list was the lost step, the choice comes only now, after the retry.
        if (State() == STATE::PERSONA_CONFIRMATION)
            Network().ConfirmPersonaSelection(Network().GetPersonaList().at(0).personaId);
        RunUntil([&] { return State() == STATE::LOGIN_SUCCESS; });
        const auto again = server->Requests(route);
        // Exactly one more request, equal in address, headers and body: the retry repeats the lost
        // request and does not start the sign-in over.
        ASSERT_EQ(again.size(), sent.size() + 1);
        EXPECT_EQ(again.back().target, sent.front().target);
        EXPECT_EQ(again.back().headers, sent.front().headers);
        EXPECT_EQ(again.back().body, sent.front().body);
        Settle();
    }
}

} // namespace
} // namespace trelm::testing
