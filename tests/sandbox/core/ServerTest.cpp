/*
 * Checks the sandbox server over real HTTP: sign-in and sessions, queued faults, the control path,
 * connection limits, held replies, the token exchange and the export receiver. The fixture signs
 * the main persona in when it is built and keeps the session key that Ping sends, so its tests
 * start with a working session and then break something. The server's own methods are used beside
 * the HTTP paths, to set up faults, hold replies and read what arrived.
 */
#include "sandbox/Server.h"
#include "sandbox/account/Tokens.h"
#include "sandbox/core/Client.h"
#include "support/Browser.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <thread>

namespace sandbox {
namespace {

using testing::HasSubstr;

class Sandbox : public testing::Test {
protected:
    httplib::Result Post(const std::string& path, const Json& body)
    {
        // Opens a client of its own for each call, so threads can post at the same time. The
        // result is false when no reply came, and must be tested before it is read where that can
        // happen.
        return httplib::Client(server.Origin()).Post(path, headers, body.dump(), "application/json");
    }

    Json Login(const std::string& token)
    {
        const Json body = {{"accessToken", token}, {"productName", persona.platform.productName}};
        return Json::parse(Post("/wal/authentication/login", body)->body);
    }

    httplib::Result Ping(int commandId = 2)
    {
        const Json info = {{"messageExpirationTime", 1}, {"deviceId", "d"},
                           {"commandName", "ping"},      {"componentId", 9},
                           {"commandId", commandId},     {"requestPayload", "{}"},
                           {"componentName", "util"},    {"messageAuthData", Json::object()}};
        return Post("/wal/trelm/Process/" + session,
                    {{"apiVersion", 2}, {"clientDevice", 3}, {"requestInfo", info.dump()}});
    }

    Server server;
    const Persona& persona = MainPersona();
    httplib::Headers headers = {{"X-Application-Key", "BRENNIC-TRELM"},
                                {"Accept", "application/json"},
                                {"X-CORVANE-ID", std::string(persona.platform.serviceId)},
                                {"X-CORVANE-VOID-RESP", "XML"}};
    // Must stay the last member: its initializer logs in through server, persona and headers, and
    // members are built in the order of their declaration.
    std::string session =
        Login(tokens::Issue(tokens::kPersona, std::to_string(persona.id)))["userLoginInfo"]["sessionKey"];
};

TEST_F(Sandbox, RefusesAWrongTokenEnvelopeHeaderOrSession)
{
    server.SetTime(Time(std::chrono::seconds(77)));
    EXPECT_THAT(Ping()->body, HasSubstr(R"("serverTime":77)"));
    EXPECT_EQ(server.Requests("ping").at(0).payload, "{}");
    EXPECT_EQ(server.Requests("ping").at(0).Header("x-corvane-void-resp"), "XML");

    EXPECT_EQ(Login(tokens::Issue(tokens::kAccess, std::to_string(persona.id)))["error"]["errorcode"], 0xE0001);
    EXPECT_EQ(Login("persona.9100200301.0.0")["error"]["errorcode"], 0xE0001);
    EXPECT_EQ(Ping(3)->status, 400);
    headers.erase("X-CORVANE-ID");
    EXPECT_EQ(Ping()->status, 403);
    server.Reset();
    EXPECT_THAT(Ping()->body, HasSubstr("1074003968"));
}

// Anyone holding the app's client secret could once sign a token of their own.
TEST_F(Sandbox, ATokenSignedWithTheClientSecretIsRefused)
{
    const std::string claim = "persona." + std::to_string(persona.id) + ".0123456789abcdef01234567";
    unsigned char digest[32];
    HMAC(EVP_sha256(), client::kSecret.data(), static_cast<int>(client::kSecret.size()),
         reinterpret_cast<const unsigned char*>(claim.data()), claim.size(), digest, nullptr);
    // EVP_EncodeBlock writes four characters per three bytes: the 32 bytes of the digest become
    // 44, and a closing NUL makes 45, which fits in 48. It returns 44, without the NUL.
    std::string signature(48, '\0');
    signature.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(signature.data()), digest, sizeof digest));
    for (char& c : signature)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    // 32 bytes leave two over after ten groups of three, so the text ends in exactly one =, and
    // the URL form drops it.
    signature.erase(signature.find('='));
    const std::string forged = claim + "." + signature;

    EXPECT_EQ(tokens::Subject(tokens::kPersona, forged), std::nullopt);
    EXPECT_EQ(Login(forged)["error"]["errorcode"], 0xE0001);
    // A token from Issue is accepted by the same call, so the refusal above is not that of a
    // reader that refuses everything.
    EXPECT_EQ(tokens::Subject(tokens::kPersona, tokens::Issue(tokens::kPersona, "7")), "7");
}

TEST_F(Sandbox, FaultsTakeTurnsAndWearOff)
{
    // Faults queue up and each ping uses one turn: two 503s, a dropped connection, an error, then
    // a mutated reply. The sixth ping is normal again.
    server.Fault("ping", "status*2", "503");
    server.Fault("ping", "drop");
    server.Fault("ping", "error", "0x2D0001 Signed in elsewhere");
    server.Fault("ping", "mutate", "4");
    EXPECT_EQ(Ping()->status, 503);
    EXPECT_EQ(Ping()->status, 503);
    EXPECT_FALSE(Ping());
    EXPECT_EQ(Json::parse(Ping()->body)["error"]["errortdf"]["errorString"], "Signed in elsewhere");
    // Seed 4 happens to hit serverTime. A removed member also reads as null here, so the check
    // holds whether it was removed, nulled or given another type.
    EXPECT_FALSE(Json::parse(Ping()->body)["responseInfo"]["value"]["serverTime"].is_number());
    EXPECT_THAT(Ping()->body, HasSubstr("serverTime"));

    server.SetOffline(true);
    EXPECT_FALSE(Ping());
    const httplib::Headers control = {{"X-Sandbox-Control", server.ControlToken()}};
    // Offline stops the pings but not the control path, or nobody could switch it back on over
    // HTTP.
    EXPECT_EQ(httplib::Client(server.Origin())
                  .Post("/control/fault?name=*&kind=offline", control, "off", "text/plain")
                  ->status,
              200);
    EXPECT_TRUE(Ping());
    EXPECT_THROW(server.Fault("pong", "drop"), std::invalid_argument);
}

// A page in the developer's browser reaches loopback too, under the sandbox's name or a rebound one.
TEST_F(Sandbox, TheControlPathAnswersOnlyItsOwnCallers)
{
    const std::string port = std::to_string(server.Port());
    const std::string token = server.ControlToken();
    EXPECT_GE(token.size(), 32u);
    EXPECT_NE(token, Server().ControlToken()) << "each run draws its own";
    struct Case {
        const char* name;
        httplib::Headers headers;
        int status;
    };
    // A good token is not enough: a request with an Origin header or a foreign Host is refused
    // too. The first two cases really reset the server, and the second one passing shows that the
    // token outlives a reset.
    const Case cases[] = {
        {"the token", {{"X-Sandbox-Control", token}}, 200},
        {"the token under the other loopback name", {{"X-Sandbox-Control", token}, {"Host", "localhost:" + port}}, 200},
        {"no token", {}, 403},
        {"another token", {{"X-Sandbox-Control", std::string(token.size(), 'a')}}, 403},
        {"a web page", {{"X-Sandbox-Control", token}, {"Origin", "http://127.0.0.1:" + port}}, 403},
        {"a rebound name", {{"X-Sandbox-Control", token}, {"Host", "trelm.example:" + port}}, 403},
    };
    for (const auto& [name, headers, status] : cases) {
        const auto reply = httplib::Client(server.Origin()).Post("/control/reset", headers, "", "text/plain");
        ASSERT_TRUE(reply) << name;
        EXPECT_EQ(reply->status, status) << name;
    }
}

// Silent clients cannot take every thread: past the cap a connection is hung up on at once, and the sandbox serves
// again as soon as they go.
TEST_F(Sandbox, SilentConnectionsPastTheCapAreHungUpOn)
{
    // Connects and sends nothing, so the server is left waiting for a request. The caller closes
    // the socket.
    const auto connect = [&] {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(server.Port())), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const timeval guard{20, 0}; // only so that a fault cannot hang the test
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        return socket;
    };
    std::vector<int> silent;
    for (int i = 0; i < 256; ++i)
        silent.push_back(connect());
    const int extra = connect();
    char byte = 0;
    // recv gives 0 when the other side closes. The 20 second guard would end in -1 instead, so a
    // server that merely stays silent fails here.
    EXPECT_EQ(::recv(extra, &byte, 1, 0), 0) << "hung up on";
    ::close(extra);

    for (const int socket : silent)
        ::close(socket);
    // The server notices the closed sockets in its own time, so the ping is tried up to 200 times
    // with 20 ms between, about four seconds of pauses in total.
    bool served = false;
    for (int attempt = 0; attempt < 200 && !served; ++attempt) {
        served = static_cast<bool>(Ping());
        if (!served)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(served);
}

TEST_F(Sandbox, HeldRepliesWaitForTheirReleaseAndDelayNoOther)
{
    server.Hold("ping");
    std::vector<std::future<bool>> pings;
    // launch::async is needed: a deferred task would not run until get, and the wait below, which
    // has no time limit, would never end.
    for (int i = 0; i < 50; ++i)
        pings.push_back(std::async(std::launch::async, [this] { return static_cast<bool>(Ping()); }));
    while (server.Held("ping") < pings.size())
        std::this_thread::yield();

    EXPECT_THAT(support::Visit(server.Origin() + "/remote/config").body, HasSubstr("KillSwitchData"));
    server.Fault("ping", "release", "1");
    EXPECT_EQ(server.Held(), pings.size() - 1);
    // The futures wait for their threads when destroyed, so the test must reach this release or it
    // hangs.
    server.Release("ping");
    for (auto& ping : pings)
        EXPECT_TRUE(ping.get());
}

TEST_F(Sandbox, ASignInCodeNeedsItsVerifierAndServesOnce)
{
    // The example of RFC 7636.
    const std::string verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
    const auto back = server.Origin() + "/www/back";
    // Goes through the sign-in page and takes the code from the address it is sent back to. The
    // challenge is the S256 form of the verifier above, so each code is bound to that verifier.
    const auto signIn = [&] {
        const auto page = support::Follow(server.Origin() + "/account/authorize?client_id=ZEFIA_75_YAVY_UHU&state=s" +
                                              "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM" +
                                              "&code_challenge_method=S256&redirect_uri=" + EscapeQuery(back),
                                          "account-cards");
        return Request{.target = page.address}.Query("code");
    };
    const auto redeem = [&](const std::string& code, const std::string& proof) {
        const httplib::Params form = {{"client_id", "ZEFIA_75_YAVY_UHU"},
                                      {"client_secret", std::string(client::kSecret)},
                                      {"grant_type", "authorization_code"},
                                      {"redirect_uri", back},
                                      {"code", code},
                                      {"code_verifier", proof}};
        return httplib::Client(server.Origin()).Post("/account/token", form)->status;
    };

    EXPECT_EQ(redeem(signIn(), "another"), 400);
    const auto code = signIn();
    EXPECT_EQ(redeem(code, verifier), 200);
    EXPECT_EQ(redeem(code, verifier), 400);
}

TEST_F(Sandbox, EachClientIsKnownByItsOwnSecret)
{
    // The code is never valid, so the status tells how far the request got: 401 when the client's
    // secret is wrong, 400 once the client is accepted.
    const auto status = [&](std::string_view id, const std::string& secret) {
        const httplib::Params form = {{"client_id", std::string(id)},
                                      {"client_secret", secret},
                                      {"grant_type", "authorization_code"},
                                      {"code", "no-such-code"}};
        return httplib::Client(server.Origin()).Post("/account/token", form)->status;
    };
    const std::string_view demo = client::DemoClients().front();
    EXPECT_EQ(status(demo, std::string(client::kSecret)), 401) << "the app's secret is not the demo client's";
    EXPECT_EQ(status(demo, client::SecretOf(demo)), 400) << "known; only the code is wrong";
    EXPECT_EQ(status(client::kId, std::string(client::kSecret)), 400);
    EXPECT_NE(client::SecretOf(demo), client::SecretOf(client::DemoClients().back()));
}

// Whoever runs the sandbox hears of each upload that it keeps, before and after a reset, and of no refused one.
TEST(SandboxNotice, TellsOfEachExportThatArrives)
{
    // Declared before the server so that they outlive it, since its callback writes to them. The
    // mutex is there because the callback may run on a server thread.
    std::mutex mutex;
    std::vector<std::string> lines;
    Server server(0, [&](const std::string& line) {
        const std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    httplib::Client client(server.Origin());
    ASSERT_EQ(client.Post("/export/PS5/7/rosters", R"({"rosters":[]})", "application/json")->status, 200);
    EXPECT_EQ(client.Post("/export/PS5/7/rosters", "rosters", "text/plain")->status, 415);
    server.Reset();
    ASSERT_EQ(client.Post("/export/league/PS5/7", "{}", "application/json")->status, 200);

    const std::lock_guard lock(mutex);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "An export arrived: " + server.Origin() + "/export/PS5/7/rosters (14 bytes)",
                         "An export arrived: " + server.Origin() + "/export/league/PS5/7 (2 bytes)",
                     }));
}

// The receiver's page lists each upload as one box, its size inside it.
TEST(SandboxReceiver, ListsEachUploadWithItsSizeInItsBox)
{
    Server server;
    httplib::Client client(server.Origin());
    EXPECT_THAT(client.Get("/export/")->body, HasSubstr("Nothing yet."));
    ASSERT_EQ(client.Post("/export/PS5/7/rosters", R"({"rosters":[]})", "application/json")->status, 200);
    ASSERT_EQ(client.Post("/export/league/PS5/7", "{}", "application/json")->status, 200);

    const std::string page = client.Get("/export/")->body;
    EXPECT_THAT(page, HasSubstr(R"(<a href="/export/PS5/7/rosters">/PS5/7/rosters<small>14 bytes</small></a>)"));
    EXPECT_THAT(page, HasSubstr(R"(<a href="/export/league/PS5/7">/league/PS5/7<small>2 bytes</small></a>)"));
    // The size belongs inside the link, so no bracketed size may follow its end.
    EXPECT_THAT(page, testing::Not(HasSubstr("</a> (")));
}

} // namespace
} // namespace sandbox
