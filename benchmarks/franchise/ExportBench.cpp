// A full export of a 32-team league with 100 ms of latency on every request: the app's two waves, from the first
// fetch to the last upload, against a bare libcurl program that sends the same requests in the same two waves.
#include "gateway/support/GatewayTest.h"

#include "Comparison.h"

#include "app/Startup.h"
#include "engine/http/Http.h"
#include "franchise/export/LeagueInfoExport.h"
#include "franchise/export/RostersExport.h"
#include "franchise/export/WeeklyStatsExport.h"
#include "sandbox/franchise/Leagues.h"

#include <QGuiApplication>

#include <curl/curl.h>

namespace {

using trelm::IExportInterface;

// Start looks the league up by this name among those of the sandbox's main persona.
constexpr const char* kLeague = "Sunday Night Dynasty";
constexpr const char* kLatency = "100";
// The requests that get the delay. The last name, "export", is the one by which Recorded tells
// uploads from fetches; the others share the prefix that it matches for fetches.
const char* const kCommands[] = {"CareerMode_GetLeagueTeamsExport",          "CareerMode_GetStandingsExport",
                                 "CareerMode_GetTeamRostersExport",          "CareerMode_GetWeeklySchedulesExport",
                                 "CareerMode_GetWeeklyRushingStatsExport",   "CareerMode_GetWeeklyPassingStatsExport",
                                 "CareerMode_GetWeeklyReceivingStatsExport", "CareerMode_GetWeeklyDefensiveStatsExport",
                                 "CareerMode_GetWeeklyKickingStatsExport",   "CareerMode_GetWeeklyPuntingStatsExport",
                                 "CareerMode_GetWeeklyTeamStatsExport",      "export"};

/// A signed-in app against a sandbox whose every export request takes 100 ms.
class Session : public trelm::testing::GatewayTest {
public:
    // GoogleTest leaves this pure virtual. An empty body lets main construct the fixture itself,
    // with no test runner.
    void TestBody() override {}

    // Has to run before Sets or Export, which read the league it stores.
    void Start()
    {
        StartSignedIn();
        for (const char* command : kCommands)
            server->Fault(command, "delay*", kLatency);
        // The lambda returns by value, so the member is a copy that can be read later without
        // going back to the server.
        league = server->With<sandbox::Leagues>(
            [](sandbox::Leagues& leagues) { return leagues.Named(sandbox::MainPersona(), kLeague); });
    }

    // Builds new export objects at each call, so no run starts from what an earlier run fetched.
    // The roster set takes the ids of all the league's clubs.
    std::vector<std::shared_ptr<IExportInterface>> Sets() const
    {
        std::vector<quint64> teams;
        for (const auto& club : league.clubs)
            teams.push_back(quint64(club.id));
        return {
            std::make_shared<trelm::LeagueInfoExport>(league.id),
            std::make_shared<trelm::RostersExport>(league.id, teams),
            std::make_shared<trelm::WeeklyStatsExport>(league.id, 1, 7, std::vector<trelm::AvailableWeekInfoList>{})};
    }

    /// Both waves of every set, as the export popup runs them, stepping frames.
    void Export()
    {
        // Held for the whole function, because the second wave uploads from the same objects that
        // the first one filled.
        const auto sets = Sets();
        const QString address = QString::fromStdString(server->ExportAddress());
        // The callbacks write to this local by reference, so the function has to stay until each
        // has run. It falls from 3 to 0 in the fetch wave, then is set to 3 again for the uploads.
        std::size_t left = sets.size();
        for (const auto& set : sets)
            set->DoServerCall([&left](const trelm::ExportOutcome&) { --left; });
        // No upload starts before the last set has its data. With 100 ms on every request, the two
        // waves therefore cannot take less than about 200 ms together, while 43 requests sent one
        // by one would need 4.3 s for each wave.
        RunUntil([&] { return left == 0; });
        left = sets.size();
        for (const auto& set : sets)
            set->Export(address, "dev", [&left](const trelm::ExportOutcome&) { --left; });
        RunUntil([&] { return left == 0; });
    }

    sandbox::Server& Sandbox() { return *server; }

    sandbox::franchise::League league;
};

/// One request as the sandbox saw it, to be sent again.
struct Replay {
    std::string url;
    std::vector<std::string> headers;
    std::string body;
};

/// Sends the requests all at once and waits for every answer.
void Wave(const std::vector<Replay>& requests)
{
    // The multi handle owns the connection pool, so connections are shared within a wave and
    // closed with it; the next wave opens its own.
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> handles;
    std::vector<curl_slist*> lists;
    // Sized before the loop, since each handle keeps a pointer to its element and a growing vector
    // would move them.
    std::vector<std::string> answers(requests.size());
    for (std::size_t index = 0; index < requests.size(); ++index) {
        CURL* handle = curl_easy_init();
        curl_slist* headers = nullptr;
        for (const auto& header : requests[index].headers)
            headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(handle, CURLOPT_URL, requests[index].url.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        // Setting the fields makes the request a POST. libcurl keeps the pointer and does not copy
        // the body, so the caller's requests must outlive the transfers. The size is given as
        // well, so that a body with zero bytes in it is sent whole.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, requests[index].body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, long(requests[index].body.size()));
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answers[index]);
        // The plus turns the lambda into a plain function pointer, which a variadic call needs.
        // libcurl aborts a transfer whose callback returns another count than it was given.
        curl_easy_setopt(
            handle, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* answer) {
                static_cast<std::string*>(answer)->append(data, size * count);
                return size * count;
            });
        curl_multi_add_handle(multi, handle);
        handles.push_back(handle);
        lists.push_back(headers);
    }
    // Starts at 1 only to enter the loop; the first perform writes the true number, which is 0 for
    // an empty wave.
    int running = 1;
    while (running > 0) {
        curl_multi_perform(multi, &running);
        // Returns as soon as a socket is active, or after 100 ms. It is skipped once nothing runs,
        // because it would then sleep for its full timeout and add that to the measured time.
        if (running > 0)
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // A handle leaves the multi handle before it is cleaned up, and its header list is freed last,
    // since libcurl uses the list without copying it.
    for (std::size_t index = 0; index < handles.size(); ++index) {
        curl_multi_remove_handle(multi, handles[index]);
        curl_easy_cleanup(handles[index]);
        curl_slist_free_all(lists[index]);
    }
    curl_multi_cleanup(multi);
}

std::vector<Replay> Recorded(const sandbox::Server& server, bool uploads)
{
    std::vector<Replay> replays;
    for (const auto& exchange : server.Requests()) {
        // With uploads true this keeps the POSTs named "export"; with false it keeps the others,
        // which the next test narrows down further.
        if ((exchange.name == "export") != uploads || exchange.method != "POST")
            continue;
        // Drops any other POST of the app that went to the server during the export, so that only
        // the export's own fetches are replayed.
        if (!uploads && std::string(exchange.name).rfind("CareerMode_", 0) != 0)
            continue;
        Replay replay{server.Origin() + exchange.target, {}, exchange.body};
        // libcurl writes these two itself, from the URL and the body size. All other headers are
        // sent as the app sent them.
        for (const auto& [name, value] : exchange.headers)
            if (name != "Host" && name != "Content-Length")
                replay.headers.push_back(name + ": " + value);
        replays.push_back(std::move(replay));
    }
    return replays;
}

} // namespace

int main(int argc, char** argv)
{
    trelm::PrepareProcess(true);
    QGuiApplication qt(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    bool isWithin = false;
    {
        Session session;
        session.Start();
        // Forgets the requests of the sign-in, so that the record holds just the export that
        // follows.
        session.Sandbox().ClearRequests();
        // An untimed run, whose requests become the script for the libcurl side.
        session.Export();
        const auto fetches = Recorded(session.Sandbox(), false);
        const auto uploads = Recorded(session.Sandbox(), true);
        // Checked before any timing: with other counts the two sides would no longer do the work
        // that the result's name, 43x2, stands for.
        if (fetches.size() != 43 || uploads.size() != 43) {
            std::fprintf(stderr, "the export sent %zu fetches and %zu uploads\n", fetches.size(), uploads.size());
            return 1;
        }
        const bench::Timing timing = bench::Compare([&] { session.Export(); },
                                                    [&] {
                                                        Wave(fetches);
                                                        Wave(uploads);
                                                    },
                                                    1, 5);
        isWithin = bench::Report("franchise-export-43x2", timing, 1.3);
    }
    // Comes after the inner block, so the session and its server are already destroyed when
    // libcurl's global state goes.
    curl_global_cleanup();
    return isWithin ? 0 : 1;
}
