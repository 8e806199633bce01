/*
 * Tests the plain GET and POST requests of the account client against the test server: how
 * redirects end, what text a failure carries, and which headers go out. Each request reports
 * through a success or an error callback, which the tests collect in an Answer, and they run the
 * event loop until one of the two is set. The first test needs a signed-in account for its access
 * token and persona; the other two only need the app to be started.
 */
#include "gateway/support/GatewayTest.h"

#include "sandbox/core/Client.h"

namespace trelm::testing {
namespace {

using AccountClient = GatewayTest;

/// What one account-service request came to.
struct Answer {
    std::optional<QString> success;
    std::optional<QString> error;

    // Tests whether a callback has stored a text, not what it says, so an empty reply also counts
    // as done.
    bool Done() const { return success || error; }
};

TEST_F(AccountClient, CatchesTheRedirectOnlyWhenAskedAndOtherwiseLeavesItsOtherPortAlone)
{
    StartSignedIn();
    auto& client = *AuthNetworkManager::Instance();
    const auto persona = Network().GetSelectedPersona();
    const auto token = *Auth().Hub()->getIdentityService()->getAccessToken(0);
    // The same address goes into the query and, below, to the client as the one to catch.
    const auto redirect = QString::fromStdString(std::string(sandbox::client::kRedirectAddress));
    const auto address = QString::fromStdString(server->Origin()) +
                         "/connect/auth?response_type=code&redirect_uri=" + redirect +
                         "&client_id=" + QString::fromStdString(std::string(sandbox::client::kId)) +
                         "&persona_id=" + persona->personaId + "&persona_namespace=" + persona->namespaceName +
                         "&access_token=" + QString::fromStdString(token);

    Answer answer;
    client.GetRequest(
        address, [&](const QString& text) { answer.success = text; }, [&](const QString& text) { answer.error = text; },
        std::nullopt, redirect);
    RunUntil([&] { return answer.Done(); });
    ASSERT_TRUE(answer.success);
    // The success text is the redirect address itself with its code, not the body of a page.
    EXPECT_TRUE(answer.success->startsWith(redirect + "?code="));

    // Without a redirect address the client does not follow it: it leads to another port of the host, which may be
    // another program altogether. The request fails with that reason, and is not one to try again.
    answer = {};
    client.GetRequest(
        address, [&](const QString& text) { answer.success = text; },
        [&](const QString& text) { answer.error = text; });
    RunUntil([&] { return answer.Done(); });
    ASSERT_TRUE(answer.error);
    EXPECT_TRUE(answer.error->startsWith("[AuthNetworkManager] Request failed. Error: Redirect not followed"));
    // A refused redirect would be refused again, so the shell must not offer a retry.
    EXPECT_FALSE(shell.retry);
}

TEST_F(AccountClient, AFailureCarriesTheErrorAndTheReplyWhenThereIsOne)
{
    StartApp();
    auto& client = *AuthNetworkManager::Instance();
    // Puts a token in the address of a request that fails, so that the log check at the end has
    // something to look for.
    const auto address = QString::fromStdString(server->Origin()) + "/www/page?access_token=secret";
    // The fault text is a status with an optional reply body. "404 Gone away" gives an error with
    // a description; a bare "404" has no body, so the description part is left out altogether.
    for (const auto& [fault, expected] :
         {std::pair{"404 Gone away", "[AuthNetworkManager] Request failed. Error: HTTP 404 Description: Gone away"},
          std::pair{"404", "[AuthNetworkManager] Request failed. Error: HTTP 404"}}) {
        server->Fault("web-page", "status", fault);
        Answer answer;
        client.GetRequest(
            address, [&](const QString& text) { answer.success = text; },
            [&](const QString& text) { answer.error = text; });
        RunUntil([&] { return answer.Done(); });
        EXPECT_EQ(answer.error, expected);
    }
    // Checked after both failures, so it covers what each of them logged: the address may appear
    // there, but not its token.
    EXPECT_THAT(Log(), ::testing::Not(::testing::HasSubstr("secret")));
}

TEST_F(AccountClient, APostCarriesOnlyTheCallersContentType)
{
    StartApp();
    auto& client = *AuthNetworkManager::Instance();
    const auto address = QString::fromStdString(server->Origin()) + "/remote/analytics";
    // The first pass gives no headers at all, the second a content type of its own.
    for (const auto& headers : {std::optional<AuthNetworkManager::Headers>{},
                                std::optional<AuthNetworkManager::Headers>{{{"Content-Type", "application/json"}}}}) {
        Answer answer;
        client.PostRequest(
            address, headers, "{\"name\": \"x\"}", [&](const QString& text) { answer.success = text; },
            [&](const QString& text) { answer.error = text; });
        RunUntil([&] { return answer.Done(); });
    }
    const auto sent = server->Requests("analytics");
    ASSERT_EQ(sent.size(), 2u);
    // An empty string here means that no content type was sent: the client must not fill in a
    // default one.
    EXPECT_EQ(sent[0].Header("Content-Type"), "");
    EXPECT_EQ(sent[1].Header("Content-Type"), "application/json");
    // The space after the colon survives, which shows that the body is sent as given and not
    // parsed and written again.
    EXPECT_EQ(sent[0].body, "{\"name\": \"x\"}");
}

} // namespace
} // namespace trelm::testing
