/*
 * Taps through the test sign-in screen and checks both what it shows and what it sends to the
 * sandbox. TestSignIn holds the shared path: open the screen, wait for START, tap login, choose a
 * persona, and wait for the state to move on. The tests then read the manager's state, the
 * recorded requests, the log and the stored keys. Further tests restart the app in the same
 * profile, put a fault on each request in turn and look at the link buttons.
 */
#include "devtools/DevScreenTest.h"
#include "devtools/settings/DevSettings.h"
#include "devtools/signin/AuthenticationStorage.h"
#include "devtools/signin/KivoQuickCodeUI.h"

#include "engine/scene/Scenes.h"
#include "sandbox/core/Json.h"

#include <nlohmann/json.hpp>

#include <set>

namespace devtools {
namespace {

using trelm::devtools::KivoQuickCodeUI;
using STATE = trelm::devtools::TestAuthenticationManager::STATE;

/// The test sign-in, tapped through its screen against the sandbox's https.
class TestSignIn : public DevScreenTest {
protected:
    // Looks the screen up anew on each call, as a restart replaces it. NONE stands for a screen or
    // manager that is not there yet, so Reaches can poll from the first frame.
    STATE State() const
    {
        auto* screen = engine::scenes::FindObjectOfType<KivoQuickCodeUI>();
        return screen && screen->authenticationManager() ? screen->authenticationManager()->AuthState : STATE::NONE;
    }

    bool Reaches(STATE state)
    {
        return StepUntil([&] { return State() == state; });
    }

    /// Taps the login button and chooses the persona when the list asks for one.
    void SignIn(const QString& persona = "\"RobinOnKeys\"")
    {
        Open("signin");
        // The button is tapped only once the manager is ready for a login.
        ASSERT_TRUE(Reaches(STATE::START));
        driver->Tap("loginLogoutButton");
        ASSERT_TRUE(Reaches(STATE::PERSONA_CONFIRMATION)) << Log().toStdString();
        ChoosePersona(persona);
    }

    void ChoosePersona(const QString& persona)
    {
        // Expect throws when the persona does not appear, which ends the test there.
        driver->Expect(persona);
        Shot("signin-personas");
        driver->Tap(persona);
        // Waits for the state to leave the confirmation, whatever comes next, so that the same
        // helper serves sign-ins that succeed and those that fail.
        ASSERT_TRUE(StepUntil([&] { return State() != STATE::PERSONA_CONFIRMATION; })) << driver->Look().toStdString();
    }

    // Keeps the three requests of the persona sign-in, in the order of the server's record, and
    // leaves out the account's own traffic. The tests rely on that order when they index the
    // result.
    std::vector<sandbox::Exchange> SignInRequests() const
    {
        std::vector<sandbox::Exchange> exchanges;
        for (const auto& exchange : server->Requests()) {
            if (exchange.name == "persona-code" || exchange.name == "persona-token" || exchange.name == "login")
                exchanges.push_back(exchange);
        }
        return exchanges;
    }
};

TEST_F(TestSignIn, SendsItsThreeRequestsOverHttpsAndSignsInAgainAfterARestart)
{
    SignIn();
    ASSERT_TRUE(Reaches(STATE::LOGIN_SUCCESS)) << Log().toStdString();
    EXPECT_TRUE(driver->Shows("\"Logout\""));
    EXPECT_TRUE(driver->Shows("changePersonaButton"));
    Shot("signin-signed-in");

    // Each persona is listed with its own platform, not the chosen one's.
    auto* screen = engine::scenes::FindObjectOfType<KivoQuickCodeUI>();
    // A set drops repeats: were every persona given the chosen one's platform, it would hold one
    // name and not as many as there are personas. A missing name is counted as "none", which must
    // not occur.
    std::set<QString> platforms;
    for (const auto& persona : screen->authenticationManager()->GetPersonaStaticData())
        platforms.insert(persona.platformName.value_or("none"));
    EXPECT_EQ(platforms.size(), screen->authenticationManager()->personaInfos.size());
    EXPECT_EQ(platforms.count("none"), 0u);

    const auto requests = SignInRequests();
    // An assertion that ends the test, as the lines below index all three requests.
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests)
        EXPECT_TRUE(request.secure) << request.name;
    const auto& code = requests[0];
    EXPECT_EQ(code.name, "persona-code");
    EXPECT_EQ(code.Query("persona_id"), "9100200303");
    EXPECT_EQ(code.Query("persona_namespace"), "cem_kivo_id");
    EXPECT_EQ(code.Query("redirect_uri"), "http://127.0.0.1/success");
    EXPECT_EQ(code.Query("release_type"), "prod");
    const auto& token = requests[1];
    EXPECT_EQ(token.name, "persona-token");
    EXPECT_EQ(token.Header("Content-Type"), "application/x-www-form-urlencoded");
    // The body is compared as text, since a parsed form would lose the order of the fields. The
    // secret and the code lie between the two ends that are checked.
    EXPECT_TRUE(token.body.starts_with("client_id=ZEFIA_75_YAVY_UHU&grant_type=authorization_code&client_secret="))
        << "the form keeps the fields' order";
    EXPECT_TRUE(token.body.ends_with("&release_type=prod&authentication_source=317239&token_format=JWS"));
    const auto& login = requests[2];
    EXPECT_EQ(login.name, "login");
    EXPECT_EQ(login.Header("X-CORVANE-ID"), "brennic-2026-pc");
    EXPECT_EQ(sandbox::Json::parse(login.body).value("productName", ""), "brennic-2026-pc-trelm");
    // The chosen persona is stored under the user's id, and the restart below depends on it.
    EXPECT_EQ(trelm::devtools::AuthenticationStorage::GetSelectedPersonaId(
                  trelm::devtools::AuthenticationStorage::GetUserId()),
              "9100200303");

    // Has to come before the two clearing calls: the secrets are gathered from the recorded
    // requests and looked for in the log.
    EXPECT_EQ(SecretsInTheLog(), QStringList{});
    server->ClearRequests();
    ForgetLog();
    // Nothing is tapped after the restart; the stored user and persona alone must lead to
    // LOGIN_SUCCESS. With the record cleared, the three requests counted below are this run's.
    Restart("signin");
    ASSERT_TRUE(Reaches(STATE::LOGIN_SUCCESS)) << Log().toStdString();
    EXPECT_FALSE(Log().contains("User has to select a persona"));
    EXPECT_EQ(SignInRequests().size(), 3u);
    EXPECT_EQ(SecretsInTheLog(), QStringList{});
}

TEST_F(TestSignIn, LogoutShowsLoginAtOnceAndForgetsTheStoredKeys)
{
    SignIn();
    ASSERT_TRUE(Reaches(STATE::LOGIN_SUCCESS));
    driver->Tap("loginLogoutButton");
    // Checked before the wait for START, so the button must change within the tap's own settling.
    EXPECT_TRUE(driver->Shows("\"Login\""));
    ASSERT_TRUE(Reaches(STATE::START));
    EXPECT_EQ(trelm::devtools::AuthenticationStorage::GetUserId(), "");
    EXPECT_TRUE(driver->Find("changePersonaButton") == nullptr);
}

TEST_F(TestSignIn, AnUntrustedCertificateIsRefused)
{
    // SignIn would open the screen with the certificate trusted, so its steps are repeated here
    // without it.
    Open("signin", false);
    ASSERT_TRUE(Reaches(STATE::START));
    driver->Tap("loginLogoutButton");
    ASSERT_TRUE(Reaches(STATE::PERSONA_CONFIRMATION));
    ChoosePersona("\"RobinOnKeys\"");
    ASSERT_TRUE(Reaches(STATE::LOGIN_FAILED));
    EXPECT_TRUE(Log().contains("Did not get persona code"));
    // The connection is refused before a request is sent over it, so the server has none on
    // record.
    EXPECT_TRUE(server->Requests("persona-code").empty());
}

// One row of the failure suite: the request that fails, the kind of fault with its argument, and
// the text that the log must then hold.
struct Failing {
    const char* route;
    const char* kind;
    const char* value;
    const char* message;
};

class TestSignInFailures : public TestSignIn, public testing::WithParamInterface<Failing> {};

// The SDK stays signed in after each of these failures: a new login goes on with that account, with no sign-in page
// and no sign-out, and signs in once the fault has passed.
TEST_P(TestSignInFailures, EndInLoginFailedWithTheStepsMessageAndANewLoginSignsIn)
{
    // The fault is set before the sign-in and stays until it is cleared below, so a repeated
    // request would fail as well.
    server->Fault(GetParam().route, GetParam().kind, GetParam().value);
    SignIn();
    ASSERT_TRUE(Reaches(STATE::LOGIN_FAILED)) << Log().toStdString();
    EXPECT_TRUE(Log().contains(GetParam().message)) << Log().toStdString();
    EXPECT_TRUE(driver->Shows("\"Login\""));

    // The count so far is kept because the first sign-in may have opened the page; the second must
    // add none to it.
    const auto pages = server->Requests("signin-choice").size();
    // From here the log holds the second login only, which the checks for "succeeded" and "logout"
    // rely on.
    ForgetLog();
    server->Fault(GetParam().route, "clear");
    driver->Tap("loginLogoutButton");
    ASSERT_TRUE(Reaches(STATE::LOGIN_SUCCESS)) << Log().toStdString();
    EXPECT_TRUE(Log().contains("LoginQuickCodeRequest Login succeeded")) << Log().toStdString();
    EXPECT_FALSE(Log().contains("logout")) << Log().toStdString();
    EXPECT_EQ(server->Requests("signin-choice").size(), pages) << "the signed-in account is used as it is";
    EXPECT_TRUE(driver->Shows("\"Logout\""));
}

// Most rows expect the message of the step that they break. A token reply that is valid JSON but
// holds only token_type is the exception: it is expected to show up with the session id's message,
// as the failing login does.
INSTANTIATE_TEST_SUITE_P(EachStep, TestSignInFailures,
                         testing::Values(Failing{"persona-code", "status", "500", "Did not get persona code"},
                                         Failing{"persona-code", "reply", "{}", "Did not get persona code"},
                                         Failing{"persona-token", "status", "401", "failed to get persona token"},
                                         Failing{"persona-token", "junk", "", "failed to get persona token"},
                                         Failing{"persona-token", "reply", "{\"token_type\":\"Bearer\"}",
                                                 "failed to get valid corvane session id"},
                                         Failing{"login", "error", "3 AUTH_ERR_INVALID_TOKEN",
                                                 "failed to get valid corvane session id"},
                                         Failing{"login", "junk", "", "failed to get valid corvane session id"}));

TEST_F(TestSignIn, EachEnvironmentSignsInWithItsOwnSecret)
{
    Open("signin");
    using Manager = trelm::devtools::TestAuthenticationManager;
    // Two years with two environments each must give four different secrets; a shared one would
    // make the set smaller. An empty secret would still count as one of the four, so it is ruled
    // out apart.
    std::set<QString> secrets;
    for (const char* year : {"25", "26"}) {
        for (const char* environment : {"int", "prod"})
            secrets.insert(Manager::GetConfig(year, environment)->at("clientSecret"));
    }
    EXPECT_EQ(secrets.size(), 4u);
    EXPECT_FALSE(secrets.contains(""));
    EXPECT_EQ(Manager::GetConfig("26", "prod")->at("clientSecret"),
              trelm::devtools::DevSettings::Get().Client().VelkClientSecret);
}

TEST_F(TestSignIn, AStoredPersonaThatIsGoneEndsInLoginFailed)
{
    SignIn();
    ASSERT_TRUE(Reaches(STATE::LOGIN_SUCCESS));
    // Replaces the stored choice with an id that the account does not have, under the same user,
    // so that the next run starts from a stale persona.
    trelm::devtools::AuthenticationStorage::SaveSelectedPersonaId(trelm::devtools::AuthenticationStorage::GetUserId(),
                                                                  "9100200399");
    Restart("signin");
    ASSERT_TRUE(Reaches(STATE::LOGIN_FAILED)) << Log().toStdString();
    EXPECT_TRUE(Log().contains("Cannot set persona id 9100200399"));
}

} // namespace
} // namespace devtools

namespace devtools {
namespace {

TEST_F(DevScreenTest, TheLinkButtonsOpenThePublishersPagesInTheBrowser)
{
    Open("signin");
    // The hosts come from the loaded settings, while the paths are spelled out, so a changed path
    // fails here.
    const QString site = "https://" + trelm::devtools::DevSettings::Get().Values().WebsiteHost;
    const std::pair<const char*, QString> links[] = {
        {"newsButton", site + "/games/brennic-tovar/brennic-tovar-25/news"},
        {"privacyAndCookiePolicyButton", site + "/legal/privacy-and-cookie-policy"},
        {"userAgreementButton",
         "https://" + trelm::devtools::DevSettings::Get().Values().TermsHost + "/legalapp/WEBTERMS/US/en/PC/"},
    };
    for (const auto& [button, address] : links) {
        driver->Tap(button);
        // The browser is another process that notes the address when it gets to it; StepUntil would follow the
        // address itself, so the wait is the browser's own.
        EXPECT_EQ(QString::fromStdString(browser.AwaitAddress()), address) << button;
    }
}

} // namespace
} // namespace devtools
