/*
 * Runs the league export popup against the sandbox server and compares what the gateway handed out
 * with what the export receiver was sent. Open gives the popup all three sets, and Run steps the
 * application until the popup says it has finished. A run first fetches every set and then
 * uploads, so a fault while fetching leaves nothing posted, while a fault during upload touches
 * its own row. Tests arm faults on the server before the run and read the rows, the requests and
 * the log afterwards. Input is off while a run lasts and must be on again after it.
 */
#include "franchise/FranchiseTest.h"
#include "franchise/export/FranchiseExportPopupData.h"

#include "driver/Driver.h"

#include "franchise/export/ExportDataSet.h"
#include "franchise/export/LeagueExportPopup.h"
#include "franchise/export/LeagueExportTupple.h"
#include "franchise/export/LeagueInfoExport.h"
#include "franchise/export/RostersExport.h"
#include "franchise/export/WeeklyStatsExport.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "sandbox/franchise/ExportReceiver.h"
#include "ui/popup/PopUpData.h"

#include <nlohmann/json.hpp>

namespace trelm::testing {
namespace {

using Uploads = std::map<std::string, std::string>;

constexpr const char* kLeague = "Sunday Night Dynasty"; // 32 teams, the season under way
// Stage 1 is "reg" in the paths and the week counts from zero, so this week is posted under
// /week/reg/8.
constexpr int kStage = 1;
constexpr int kWeek = 7;

/// Where each weekly command's text belongs below the week.
const std::map<std::string, std::string> kWeeklyPaths = {
    {"CareerMode_GetWeeklySchedulesExport", "/schedules"},
    {"CareerMode_GetWeeklyRushingStatsExport", "/rushing"},
    {"CareerMode_GetWeeklyPassingStatsExport", "/passing"},
    {"CareerMode_GetWeeklyReceivingStatsExport", "/receiving"},
    {"CareerMode_GetWeeklyDefensiveStatsExport", "/defense"},
    {"CareerMode_GetWeeklyKickingStatsExport", "/kicking"},
    {"CareerMode_GetWeeklyPuntingStatsExport", "/punting"},
    {"CareerMode_GetWeeklyTeamStatsExport", "/team"},
};

class ExportRun : public FranchiseTest {
protected:
    void SetUp() override
    {
        // Signing in makes requests of its own; they are cleared so that later counts hold the
        // export's alone.
        StartSignedIn();
        server->ClearRequests();
    }

    void TearDown() override
    {
        // Null when the test never opened a popup or has already destroyed it.
        if (popup)
            engine::Destroy(popup);
        application->Step(1.0 / 60);
    }

    // Hides the two-argument version of the base class, which is why that one is called by its
    // full name. The application has to be shown before a driver can take pictures of it.
    void ShotBoth(const QString& name)
    {
        application->Show();
        driver::Driver driver(*application);
        FranchiseTest::ShotBoth(driver, name);
    }

    sandbox::franchise::League League() const
    {
        return server->With<sandbox::Leagues>(
            [](sandbox::Leagues& leagues) { return leagues.Named(sandbox::MainPersona(), kLeague); });
    }

    // The order differs on purpose from the one in which the rows stand, so the full run also
    // proves that the popup arranges them itself.
    std::vector<std::shared_ptr<IExportInterface>> AllSets() const
    {
        const auto league = League();
        std::vector<quint64> teams;
        for (const auto& club : league.clubs)
            teams.push_back(quint64(club.id));
        return {std::make_shared<WeeklyStatsExport>(league.id, kStage, kWeek, std::vector<AvailableWeekInfoList>{}),
                std::make_shared<LeagueInfoExport>(league.id), std::make_shared<RostersExport>(league.id, teams)};
    }

    /// Opens the popup on every set, as the export screen does, from device "dev".
    void Open(const QString& address = {})
    {
        // A failed assertion leaves Open alone and not the test, so Run looks at the popup again
        // before using it.
        popup = engine::Template(":/Trelm/Franchise/export/LeagueExportPopupView.qml")
                    .Instantiate<LeagueExportPopup>(&application->Canvas());
        ASSERT_NE(popup, nullptr);
        auto data = std::make_shared<FranchiseExportPopupData>();
        data->Url = address.isEmpty() ? QString::fromStdString(server->ExportAddress()) : address;
        data->Device = "dev";
        data->ExportInterfaces = AllSets();
        popup->OnPopupOpen(data);
        application->Step(1.0 / 60);
        // One frame after opening, the run is under way and input must already be off.
        EXPECT_FALSE(engine::input::IsEnabled());
    }

    /// Gives whether the run got to its end.
    bool Run(const QString& address = {})
    {
        Open(address);
        return popup && RunUntil([this] { return popup->finished(); });
    }

    /// The rows in the order in which they stand.
    std::vector<LeagueExportTupple*> Rows() const
    {
        std::vector<LeagueExportTupple*> rows;
        for (auto* child : popup->exportParent()->childItems())
            if (auto* row = qobject_cast<LeagueExportTupple*>(child))
                rows.push_back(row);
        return rows;
    }

    LeagueExportTupple* Row(const QString& name) const
    {
        for (auto* row : Rows())
            if (row->exportName() == name)
                return row;
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }

    // The uploads the receiver kept, by path, in the same form as Fetched so that the two maps can
    // be compared whole.
    Uploads Received() const
    {
        return server->With<sandbox::ExportReceiver>(
            [](sandbox::ExportReceiver& receiver) { return receiver.Uploads(); });
    }

    /// Every export reply that the gateway gave, by the path under the export address that it belongs at.
    Uploads Fetched() const
    {
        // The paths are put together here without the export's own address code, so a mistake
        // there cannot hide by appearing on both sides.
        const std::string base = "/dev/" + std::to_string(League().id);
        const std::string week = "/week/reg/" + std::to_string(kWeek + 1);
        Uploads fetched;
        for (const auto& exchange : server->Requests()) {
            std::string path;
            // Free agents come through the same command as the teams and are told apart by a flag
            // in the request. Requests that are no part of the export are passed over.
            if (exchange.name == "CareerMode_GetLeagueTeamsExport")
                path = "/leagueteams";
            else if (exchange.name == "CareerMode_GetStandingsExport")
                path = "/standings";
            else if (exchange.name == "CareerMode_GetTeamRostersExport")
                path = exchange.Payload().at("returnFreeAgent")
                           ? "/freeagents/roster"
                           : "/team/" + std::to_string(exchange.Payload().at("teamId").get<std::int64_t>()) + "/roster";
            else if (kWeeklyPaths.contains(exchange.name))
                path = week + kWeeklyPaths.at(exchange.name);
            else
                continue;
            // The body is kept as raw text, since an upload must match it byte for byte. Two
            // replies for one path would leave a single entry, and the count of 43 would then fall
            // short.
            fetched[base + path] = exchange.reply.body;
        }
        return fetched;
    }

    // Turns null when the popup is destroyed, so TearDown and Run can test it.
    QPointer<LeagueExportPopup> popup;
};

TEST_F(ExportRun, AFullExportPostsEveryReplyUnchangedAtItsPath)
{
    ASSERT_TRUE(Run());

    const auto fetched = Fetched();
    // 32 teams and the free agents make 33 rosters; league teams and standings add 2, and the
    // weekly commands 8.
    EXPECT_EQ(fetched.size(), 43u);
    EXPECT_EQ(Received(), fetched);
    EXPECT_EQ(server->Requests("export").size(), 43u);
    for (const auto& exchange : server->Requests("export")) {
        EXPECT_EQ(exchange.Header("Content-Type"), "application/json");
        EXPECT_EQ(exchange.Header("Accept"), "application/json");
        // The receiver is an outside address, so the session's credentials must not travel with
        // the data.
        EXPECT_EQ(exchange.Header("Authorization"), "");
    }
    // Each team's request carries its place in the hub's list; the free agents' carries -1.
    std::map<std::int64_t, int> places;
    for (const auto& exchange : server->Requests("CareerMode_GetTeamRostersExport"))
        places[exchange.Payload().at("teamId")] = exchange.Payload().at("listIndex");
    // The free agents' request carries team 0, which accounts for the one entry more than there
    // are clubs.
    const auto clubs = League().clubs;
    ASSERT_EQ(places.size(), clubs.size() + 1);
    EXPECT_EQ(places.at(0), -1);
    for (std::size_t place = 0; place < clubs.size(); ++place)
        EXPECT_EQ(places.at(clubs[place].id), int(place));

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& [row, name] : std::vector<std::pair<LeagueExportTupple*, QString>>{
             {rows[0], "League info"}, {rows[1], "Rosters"}, {rows[2], "Weekly stats"}}) {
        EXPECT_EQ(row->exportName(), name);
        EXPECT_EQ(row->exportStatus(), "Completed");
        EXPECT_EQ(row->look(), LeagueExportTupple::ExportStatusTypes::Success);
        EXPECT_EQ(row->linkText(), "");
    }
    EXPECT_TRUE(engine::input::IsEnabled());
    EXPECT_THAT(Log(), ::testing::HasSubstr("[LeagueExportPopup] All exports completed successfully"));
    ShotBoth("export-completed");
}

TEST_F(ExportRun, AFailedFetchPostsNothingAndStopsTheOtherRows)
{
    // A refusal shows the gateway's own words. An answer of the wrong form and a failed status
    // each get a fixed text, so the player can tell them apart.
    const struct {
        const char* command;
        const char* kind;
        const char* value;
        QString shown;
    } faults[] = {
        {"CareerMode_GetTeamRostersExport", "refuse", "That team does not play in this league.",
         "That team does not play in this league."},
        // A reply that came wrapped is no export, though the server did answer.
        {"CareerMode_GetTeamRostersExport", "reply", R"({"responseInfo":{"value":{}}})",
         "The server answered with an ordinary reply, which holds none of the league's data."},
        {"CareerMode_GetTeamRostersExport", "norecord", "",
         "The server answered with an ordinary reply, which holds none of the league's data."},
        {"CareerMode_GetTeamRostersExport", "status", "503", "The server could not complete the request."},
    };
    for (const auto& [command, kind, value, shown] : faults) {
        SCOPED_TRACE(std::string(kind));
        // Armed before the popup opens, because the fetches begin with it.
        server->Fault(command, kind, value);
        ASSERT_TRUE(Run());

        // Uploads wait for every set's fetch, so one bad roster also holds back sets that could
        // have gone out. Those rows read Stopped, which keeps them apart from the one that failed.
        EXPECT_TRUE(server->Requests("export").empty());
        EXPECT_EQ(Row("Rosters")->look(), LeagueExportTupple::ExportStatusTypes::Failed);
        EXPECT_EQ(Row("Rosters")->exportStatus(), shown);
        // No upload was tried, so the link is the bare address and not a path below it.
        EXPECT_EQ(Row("Rosters")->linkText(), QString::fromStdString(server->ExportAddress()));
        for (const auto* other : {"League info", "Weekly stats"})
            EXPECT_EQ(Row(other)->look(), LeagueExportTupple::ExportStatusTypes::Stopped) << other;
        EXPECT_TRUE(engine::input::IsEnabled());
        // The kind is a char pointer, and the view makes this compare text instead of addresses.
        // The fetch is logged as a success because an answer did arrive; it is its content that is
        // turned down.
        if (std::string_view(kind) == "reply" || std::string_view(kind) == "norecord") {
            EXPECT_THAT(Log(), ::testing::HasSubstr("[RostersExport] Success: Fetched Team Rosters Export Data"));
        }

        // Each round needs a new popup, no fault left over and an empty list of requests, or the
        // check for no uploads would see the round before.
        engine::Destroy(popup);
        server->Fault(command, "clear");
        server->ClearRequests();
        Settle();
    }
}

TEST_F(ExportRun, ARefusedUploadShowsOnItsRowWhileTheRestArePosted)
{
    // The fault meets a single upload: all 43 are sent, 42 are kept and one row fails.
    server->Fault("export", "status", "500");
    ASSERT_TRUE(Run());

    EXPECT_EQ(server->Requests("export").size(), 43u);
    EXPECT_EQ(Received().size(), 42u);
    int failed = 0;
    for (auto* row : Rows()) {
        if (row->look() == LeagueExportTupple::ExportStatusTypes::Failed) {
            ++failed;
            EXPECT_NE(row->exportStatus(), "Completed");
            // Here an upload was tried, so the link goes on below the address to the device and
            // beyond.
            EXPECT_TRUE(row->linkText().startsWith(QString::fromStdString(server->ExportAddress()) + "/dev/"));
        } else {
            EXPECT_EQ(row->exportStatus(), "Completed");
        }
    }
    EXPECT_EQ(failed, 1);
    ShotBoth("export-upload-refused");
    // An error from the receiver says nothing about the gateway, so the player must stay signed in
    // and connected.
    EXPECT_EQ(shell.exits.size(), 0u);
    EXPECT_TRUE(Network().IsInternetConnected());
    EXPECT_THAT(Log(), ::testing::HasSubstr("[LeagueExportPopup] Export failed: "));
}

TEST_F(ExportRun, ASilentReceiverFailsItsUploadsInsteadOfHoldingTheRun)
{
    // Cuts the wait from 30 seconds to 1 so that the stall comes soon. The setting belongs to the
    // class and would carry over into later tests.
    ExportDataSet::SetUploadStallSeconds(1);
    server->Hold("export");
    // Kept in a variable instead of asserted at once: a failed assertion would leave the test
    // before the hold and the stall time are put back.
    const bool ended = Run();
    server->Fault("export", "clear");
    server->Release("export");
    ExportDataSet::SetUploadStallSeconds(30);

    ASSERT_TRUE(ended);
    for (auto* row : Rows()) {
        EXPECT_EQ(row->look(), LeagueExportTupple::ExportStatusTypes::Failed) << row->exportName().toStdString();
        // The message names the server's origin without the path.
        EXPECT_EQ(row->exportStatus(), QString::fromStdString("Connection Error: " + server->Origin()));
    }
    EXPECT_TRUE(engine::input::IsEnabled());
    EXPECT_TRUE(Network().IsInternetConnected());
    EXPECT_TRUE(shell.exits.empty());
}

TEST_F(ExportRun, ASetWithNothingFetchedFailsItsUploadInsteadOfPassing)
{
    const auto league = League();
    const std::vector<std::shared_ptr<ExportDataSet>> sets = {
        std::make_shared<LeagueInfoExport>(league.id),
        std::make_shared<RostersExport>(league.id, std::vector<quint64>{}),
        std::make_shared<WeeklyStatsExport>(league.id, kStage, kWeek, std::vector<AvailableWeekInfoList>{})};
    // Export is called with no fetch before it. No frame runs between the call and the check, so
    // the outcome has to be reported before Export returns.
    for (const auto& set : sets) {
        std::optional<ExportOutcome> outcome;
        set->Export(QString::fromStdString(server->ExportAddress()), "dev",
                    [&](const ExportOutcome& ended) { outcome = ended; });
        ASSERT_TRUE(outcome) << set->GetExportName().toStdString();
        EXPECT_FALSE(outcome->Succeeded()) << set->GetExportName().toStdString();
    }
    EXPECT_TRUE(server->Requests("export").empty());
}

TEST_F(ExportRun, AnAddressTypedWithoutASchemeIsTriedOverHttpsAndTheRowsSayWhere)
{
    // Nothing listens on port 1: the connection is refused at once.
    ASSERT_TRUE(Run("127.0.0.1:1/league"));

    // The fetches went to the sandbox as usual, but the uploads went to the typed address, so the
    // sandbox's receiver sees none.
    EXPECT_TRUE(server->Requests("export").empty());
    for (auto* row : Rows()) {
        SCOPED_TRACE(row->exportName().toStdString());
        EXPECT_EQ(row->look(), LeagueExportTupple::ExportStatusTypes::Failed);
        // The status stops at the port, while the link keeps the typed path and what the export
        // adds to it.
        EXPECT_EQ(row->exportStatus(), "Connection Error: https://127.0.0.1:1");
        EXPECT_TRUE(row->linkText().startsWith("https://127.0.0.1:1/league/dev/"));
    }
    EXPECT_TRUE(Network().IsInternetConnected());
    EXPECT_TRUE(shell.exits.empty());
}

TEST_F(ExportRun, AnExpiryMidRunLeavesInputWorkingOnceThePopupCloses)
{
    server->Fault("CareerMode_GetStandingsExport", "expire");
    Open();
    // The expiry cuts the run short with the popup still open, so finished() is not what to wait
    // for, and input is still off.
    ASSERT_TRUE(RunUntil([this] { return sessionExpiries > 0; }));
    EXPECT_FALSE(engine::input::IsEnabled());

    // The return to the root closes every popup.
    popup->OnPopupClose();
    // The run never reached the end that would turn input back on, so closing has to do it.
    EXPECT_TRUE(engine::input::IsEnabled());
    // Time passes after the close so that an upload still on its way would show up in the next
    // check.
    Advance(2);
    EXPECT_TRUE(server->Requests("export").empty());
}

} // namespace
} // namespace trelm::testing
