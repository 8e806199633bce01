/*
 * Follows gateway commands from sending to their single outcome: a record, an error, a raw text
 * or, when the session has expired or the client is offline, no callback at all. Send posts a
 * command whose callbacks fill a shared Outcome, while server faults, held replies and expired
 * sessions steer what comes back. The tests run the event loop until a callback or a state change
 * arrives, then check the outcome, the request rows, the shell and the heartbeat. Time moves only
 * where a test advances it, except for the real wait on a silent gateway.
 */
#include "gateway/support/GatewayTest.h"

#include "engine/core/Clock.h"
#include "engine/http/Http.h"
#include "engine/storage/Files.h"
#include "records/cardteam/Hub.h"
#include "records/franchise/League.h"

namespace trelm::testing {
namespace {

using NetworkConfig::NetworkAPIs;
using NetworkConfig::NetworkDetailsStatus;
using ::testing::HasSubstr;
using Pipeline = GatewayTest;

/// What one command came to.
struct Outcome {
    // Raised by whichever callback runs, so a value of 1 shows that exactly one of the three ran,
    // once.
    int calls = 0;
    std::shared_ptr<LeagueResponse> record;
    std::optional<NetworkError> error;
    std::optional<QString> raw;
};

Outcome Send(NetworkManager& network, NetworkAPIs api = NetworkAPIs::getMyLeagues,
             std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>())
{
    // Each callback holds the shared outcome by value, so it stays valid even if the test ends
    // before the answer arrives.
    network.PostJsonRequest<LeagueResponse>(
        api,
        [outcome](std::shared_ptr<LeagueResponse> record) {
            ++outcome->calls;
            outcome->record = std::move(record);
        },
        [outcome](const NetworkError& error) {
            ++outcome->calls;
            outcome->error = error;
        },
        {},
        [outcome](const QString& text) {
            ++outcome->calls;
            outcome->raw = text;
        });
    // A copy made before the answer is in. A test that wants the result passes its own outcome and
    // watches that one.
    return *outcome;
}

TEST_F(Pipeline, EachKindOfAnswerEndsInItsOneOutcome)
{
    StartSignedIn();
    struct Case {
        const char* kind;
        const char* value;
        std::optional<QString> message;
        int status;
    };
    // A failed status keeps its own code, while the other cases arrive with status 200 and fail on
    // their content. In the "error" case the leading number is split off and only the text becomes
    // the message. An error object without a text leaves the message unset rather than empty.
    const Case cases[] = {
        {"status", "503", "L_ServerErrorEmptyMsg", 503},
        {"empty", "", "Server Error", 200},
        {"junk", "", "Server Error", 200},
        {"reply", "{}", "L_NO_RESPONSE_DESC", 200},
        {"error", "2949121 No such league", "No such league", 200},
        {"reply", "{\"error\": {\"errorcode\": 7}}", std::nullopt, 200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        server->Fault("Mobile_GetMyLeagues", each.kind, each.value);
        auto outcome = std::make_shared<Outcome>();
        Send(Network(), NetworkAPIs::getMyLeagues, outcome);
        EXPECT_EQ(outcome->calls, 0) << "a callback ran inside the call";
        RunUntil([&] { return outcome->calls > 0; });
        // Runs the loop on after the first callback, so that a second one would still be counted.
        Settle();
        EXPECT_EQ(outcome->calls, 1);
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(outcome->error->ErrorMessage, each.message);
        EXPECT_EQ(outcome->error->StatusCode, each.status);
        EXPECT_EQ(outcome->error->NetworkAPI, NetworkAPIs::getMyLeagues);
        EXPECT_EQ(Network().MethodNetworkDetails().Rows().back().status, NetworkDetailsStatus::Failed);
    }
    // Every failure was reported; the unreadable one also as such.
    Settle();
    std::string events;
    for (const auto& exchange : server->Requests("analytics"))
        events += exchange.body;
    EXPECT_THAT(events, HasSubstr("JsonParsingError"));
    EXPECT_THAT(events, HasSubstr("No such league"));
    const auto crashes = server->Requests("crash-report");
    ASSERT_EQ(crashes.size(), 1u) << "only the unreadable reply is a crash-report entry";
    EXPECT_THAT(crashes[0].body, HasSubstr("JSON Parsing Error: getMyLeagues"));
    EXPECT_THAT(crashes[0].body, HasSubstr("<<junk, not JSON>>")) << "with the whole reply text";
    // Repeats the first case to see the raw response, which holds the status phrase and the body,
    // while the message stays the general one.
    server->Fault("Mobile_GetMyLeagues", "status", "503");
    auto outcome = std::make_shared<Outcome>();
    Send(Network(), NetworkAPIs::getMyLeagues, outcome);
    RunUntil([&] { return outcome->calls > 0; });
    EXPECT_EQ(outcome->error->RawResponse, "Service Unavailable - The server is not ready to handle the request.");

    // A reply without a record is no failure: the error stays unset and the record pointer is
    // null, so code that receives a record has to allow for null.
    server->Fault("Mobile_GetMyLeagues", "norecord");
    Send(Network(), NetworkAPIs::getMyLeagues, outcome = std::make_shared<Outcome>());
    RunUntil([&] { return outcome->calls > 0; });
    EXPECT_FALSE(outcome->error);
    EXPECT_FALSE(outcome->record);

    // The fault above served a single request, so this one gets the server's usual answer.
    Send(Network(), NetworkAPIs::getMyLeagues, outcome = std::make_shared<Outcome>());
    RunUntil([&] { return outcome->calls > 0; });
    ASSERT_TRUE(outcome->record);
    EXPECT_TRUE(outcome->record->Success);
    EXPECT_EQ(Network().MethodNetworkDetails().Rows().back().status, NetworkDetailsStatus::Completed);
}

TEST_F(Pipeline, AnExportsBareAnswerGoesToTheRawCallbackAtOnce)
{
    StartSignedIn();
    // The same "{}" that is an error for getMyLeagues is a valid answer for an export, and reaches
    // the caller unchanged.
    server->Fault("CareerMode_GetLeagueTeamsExport", "reply", "{}");
    auto outcome = std::make_shared<Outcome>();
    Send(Network(), NetworkAPIs::getLeagueTeamsExport, outcome);
    RunUntil([&] { return outcome->calls > 0; });
    EXPECT_EQ(outcome->raw, "{}");
    EXPECT_EQ(Network().MethodNetworkDetails().Rows().back().status, NetworkDetailsStatus::Completed);

    // Sending it stopped the heartbeat; its answer starts it again, as any other answer does.
    EXPECT_TRUE(Network().IsHeartbeatRunning());
    // Counted beforehand, so that the check below sees just the ping that the restarted heartbeat
    // sends after 60 seconds.
    const auto pings = server->Requests("ping").size();
    Advance(60);
    Settle();
    EXPECT_EQ(server->Requests("ping").size(), pings + 1);
}

TEST_F(Pipeline, RequestsThatExpireTogetherStartOneSignInAndCallNobodyBack)
{
    StartSignedIn();
    server->ExpireSessions();
    auto first = std::make_shared<Outcome>(), second = std::make_shared<Outcome>();
    Send(Network(), NetworkAPIs::getMyLeagues, first);
    Send(Network(), NetworkAPIs::getLeagueHub, second);
    // Waits for the traffic to end as well as for the first expiry. Otherwise the second expired
    // answer could arrive after the count was checked.
    RunUntil([&] { return sessionExpiries > 0 && engine::http::InFlight() == 0; });
    Settle();
    EXPECT_EQ(sessionExpiries, 1);
    EXPECT_EQ(first->calls + second->calls, 0);
    EXPECT_TRUE(shell.loading);
    EXPECT_FALSE(Network().IsHeartbeatRunning());
    const auto& rows = Network().MethodNetworkDetails().Rows();
    // The earlier of the last two rows is neither completed nor failed: an expired command is
    // dropped without an outcome.
    EXPECT_EQ(rows[rows.size() - 2].status, NetworkDetailsStatus::InProgress);

    // The shell signs in again; the persona token of this run still serves.
    Network().PerformManualLogin();
    RunUntil([&] { return State() == STATE::LOGIN_SUCCESS; });
    Settle();
    // The counts cover the whole run: one persona token serves both sign-ins, while the login
    // request was made twice.
    EXPECT_EQ(server->Requests("persona-token").size(), 1u);
    EXPECT_EQ(server->Requests("login").size(), 2u);
    // The outcome can be used again because its callbacks never ran, so its count is still 0 and
    // the wait below works.
    Send(Network(), NetworkAPIs::getMyLeagues, first);
    RunUntil([&] { return first->calls > 0; });
    EXPECT_TRUE(first->record);
}

TEST_F(Pipeline, ALostConnectionGoesToTheRootAndSaysSo)
{
    StartSignedIn();
    server->Fault("Mobile_GetMyLeagues", "drop");
    auto outcome = std::make_shared<Outcome>();
    Send(Network(), NetworkAPIs::getMyLeagues, outcome);
    RunUntil([&] { return outcome->calls > 0; });
    EXPECT_THAT(shell.exits, ::testing::ElementsAre(ExitToRootReason::NoInternet));
    EXPECT_EQ(outcome->error->ErrorMessage, "L_ServerErrorEmptyMsg");
    EXPECT_EQ(outcome->error->RawResponse, "Connection Error");

    // Once offline, a failed command calls nobody back: the no-internet popup has taken over.
    Network().SetInternetAvailability(false);
    Network().SetInternetAvailability(false);
    EXPECT_EQ(shell.noInternetPopups, 1);
    server->Fault("Mobile_GetMyLeagues", "drop");
    Send(Network(), NetworkAPIs::getMyLeagues, outcome = std::make_shared<Outcome>());
    // Settles instead of waiting for a callback, as none is expected and there is nothing to wait
    // for.
    Settle();
    EXPECT_EQ(outcome->calls, 0);
}

// A gateway that takes the command and never answers: the client's own read limit ends it, and the failure path runs.
TEST_F(Pipeline, ASilentGatewayEndsInTheFailurePathAtTheClientsReadLimit)
{
    StartSignedIn();
    // The limit belongs to the HTTP engine and not to this fixture, so it is saved here and put
    // back for the tests that follow.
    const int limit = engine::http::SilenceLimit();
    engine::http::SetSilenceLimit(1);
    server->Hold("Mobile_GetMyLeagues");
    auto outcome = std::make_shared<Outcome>();
    Send(Network(), NetworkAPIs::getMyLeagues, outcome);
    RunUntil([&] { return outcome->calls > 0; });
    // Restored before the first assertion, because a failing ASSERT leaves the test at once and
    // would skip it.
    engine::http::SetSilenceLimit(limit);
    // The fault is cleared before the held request is released, so that neither remains on the
    // server.
    server->Fault("Mobile_GetMyLeagues", "clear");
    server->Release("Mobile_GetMyLeagues");

    EXPECT_THAT(shell.exits, ::testing::ElementsAre(ExitToRootReason::NoInternet));
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->RawResponse, "Connection Error");
    EXPECT_EQ(Network().MethodNetworkDetails().Rows().back().status, NetworkDetailsStatus::Failed);
}

// Refused as it arrives, so the reply is never held, let alone copied; the player sees a server error.
TEST_F(Pipeline, AReplyOverItsCapFailsAsAServerError)
{
    StartSignedIn();
    // Well-formed JSON in the shape of a normal reply, so only its size can make it fail. The
    // padding alone is 33 << 20 = 34,603,008 characters.
    const std::string huge =
        R"({"responseInfo": {"value": {"leagues": [], "padding": ")" + std::string(33 << 20, 'x') + R"("}}})";
    server->Fault("Mobile_GetMyLeagues", "reply", huge);
    auto outcome = std::make_shared<Outcome>();
    Send(Network(), NetworkAPIs::getMyLeagues, outcome);
    RunUntil([&] { return outcome->calls > 0; });
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->ErrorMessage, "L_ServerErrorEmptyMsg");
    EXPECT_EQ(outcome->error->RawResponse, "L_DataProcessing_Error");
    // Unlike a lost connection, an oversized reply does not send the player to the root.
    EXPECT_TRUE(shell.exits.empty()) << "the connection was fine";

    Send(Network(), NetworkAPIs::getMyLeagues, outcome = std::make_shared<Outcome>());
    RunUntil([&] { return outcome->calls > 0; });
    EXPECT_TRUE(outcome->record) << "the next reply of a usual size goes through";
}

TEST_F(Pipeline, TheHeartbeatPingsOneIntervalAfterTheLastAnswer)
{
    StartSignedIn();
    const auto pings = [&] { return server->Requests("ping").size(); };
    ASSERT_EQ(pings(), 0u);
    // Stops one second short of the 60-second interval, so the next step proves the exact limit.
    Advance(59);
    EXPECT_EQ(pings(), 0u);
    Advance(1);
    Settle();
    EXPECT_EQ(pings(), 1u);
    Advance(60);
    Settle();
    EXPECT_EQ(pings(), 2u);

    // Halfway through the interval a command is answered, which starts the count again. The next
    // ping was due 30 seconds later and now comes after 60: still two pings at 59 seconds, three
    // at 60.
    Advance(30);
    auto outcome = std::make_shared<Outcome>();
    Send(Network(), NetworkAPIs::getMyLeagues, outcome);
    RunUntil([&] { return outcome->calls > 0; });
    Advance(59);
    EXPECT_EQ(pings(), 2u);
    Advance(1);
    Settle();
    EXPECT_EQ(pings(), 3u);
}

TEST_F(Pipeline, AResumeCatchesUpTheTimersOrPingsAfterAnInterval)
{
    StartSignedIn();
    application->SetPaused(true);
    // A pause shorter than the heartbeat interval: the resume hands the 59 seconds to the shell's
    // timers and sends no ping.
    engine::clock::AdvanceWallTime(59);
    application->SetPaused(false);
    Settle();
    EXPECT_THAT(shell.timers, ::testing::ElementsAre(59));
    EXPECT_EQ(server->Requests("ping").size(), 0u);

    application->SetPaused(true);
    // Longer than the interval, so this resume pings first. The session has expired meanwhile, and
    // that ping is what discovers it.
    engine::clock::AdvanceWallTime(120);
    server->ExpireSessions();
    application->SetPaused(false);
    EXPECT_TRUE(shell.loading);
    RunUntil([&] { return sessionExpiries == 1; });
    EXPECT_EQ(server->Requests("ping").size(), 1u);

    // The sign-in that renews the session lost its connection and waits on Retry: a resume leaves it be, rather
    // than ping into the same expiry and keep the overlay over the popup.
    Network().SetInternetAvailability(false, [] {});
    application->SetPaused(true);
    engine::clock::AdvanceWallTime(120);
    application->SetPaused(false);
    Settle();
    EXPECT_FALSE(shell.loading);
    EXPECT_EQ(server->Requests("ping").size(), 1u);
    // Two pauses of 120 seconds leave a single entry of 120, next to the 59 from the first.
    EXPECT_THAT(shell.timers, ::testing::ElementsAre(59, 120));
}

TEST_F(Pipeline, WithoutReadableSettingsACommandFailsAsAServerError)
{
    StartApp();
    // Starts again with an empty environment, which leaves the manager without settings and
    // without an authentication manager.
    Network().Init(ServerType::RemoteProduction, Environment{});
    EXPECT_EQ(NetworkManager::GetEnvironment(), nullptr);
    EXPECT_EQ(Network().GetAuthenticationManager(), nullptr);
    EXPECT_THAT(Log(), HasSubstr("The environment cannot be read"));
    auto outcome = std::make_shared<Outcome>();
    Send(Network(), NetworkAPIs::getMyLeagues, outcome);
    // Nothing can be sent here, yet the failure still arrives through the event loop and not
    // inside the call, as with a server's answer.
    EXPECT_EQ(outcome->calls, 0);
    RunUntil([&] { return outcome->calls > 0; });
    EXPECT_EQ(outcome->error->ErrorMessage, "Server Error");
    EXPECT_EQ(Network().MethodNetworkDetails().Rows().back().status, NetworkDetailsStatus::Failed);
    Network().TryAutoLogin();
    // The automatic login reports that the server could not be set up, and does so once.
    EXPECT_EQ(serverInitialized, std::vector{false});
}

TEST_F(Pipeline, TheRequestLogExportsAsCsvWithoutTheSession)
{
    StartSignedIn();
    const auto path = Network().ExportNetworkDetailsToCSV();
    const auto text = engine::files::Read(path).value_or("");
    EXPECT_TRUE(text.startsWith("NetworkAPI,Url,Headers,Body,Duration,Status,CurrentState\n"));
    // The headers are JSON inside a quoted CSV field, so every quote within them is doubled. The
    // address ends at "Process/" with no session after it.
    EXPECT_THAT(text.toStdString(),
                HasSubstr("getMyLeagues," + server->Origin() + "/wal/trelm/Process/,\"{\"\"X-Application-Key\"\""));
    // The clock stood still during the request, so its duration is 0.
    EXPECT_THAT(text.toStdString(), HasSubstr(",0,Completed,Menu\n"));
}

} // namespace
} // namespace trelm::testing
