/*
 * Drives the league export form on a live franchise home screen and checks what it shows, logs and
 * hands to its exporters. The fixture opens a league and refreshes the details host into its
 * export state; the tests then act through week picks, taps on toggles or direct calls to the
 * screen's handlers. Results are read back from the screen's properties, from captured log lines
 * or from the export objects it builds. Expected weeks come from the current league hub, so the
 * checks adapt to however many weeks it offers.
 */
#include "franchise/leagues/FranchiseHomeTest.h"

#include "franchise/export/LeagueExportScreen.h"
#include "franchise/export/WeeklyStatsExport.h"
#include "franchise/leagues/LeagueDetailLoader.h"

#include "engine/core/Log.h"
#include "ui/popup/PopUpData.h"

namespace trelm::testing {
namespace {

class ExportScreen : public FranchiseHomeTest {
protected:
    void SetUp() override
    {
        FranchiseHomeTest::SetUp();
        // MakeHome has to run before the lines below, because it sets the loader they dereference.
        MakeHome();
        OpenLeague("Sunday Night Dynasty");
        loader->ToggleFranchiseSubState(true);
        loader->leagueDetailLoader()->RefreshState(EStateKey::LeagueExport, true, {EStateKey::FranchiseHome});
        screen = loader->leagueDetailLoader()->leagueExportScreen();
        driver->Settle();
    }

    /// Chooses the picker's option at that place, as a tap on it does.
    void ChooseWeek(int option)
    {
        std::shared_ptr<SelectionPopupData> picker;
        Hooks().openPopupRequest = [&](const std::shared_ptr<PopUpData>& request) {
            picker = std::dynamic_pointer_cast<SelectionPopupData>(request);
        };
        screen->OnWeeklyDropdownButtonClicked();
        // The cast gives null for any other kind of popup, and this assertion then leaves the
        // helper before the null is used.
        ASSERT_TRUE(picker);
        // Options count from 0 in hub order, and the one after the last week stands for all weeks:
        // with 3 weeks, 0 to 2 are single weeks and 3 is all of them.
        picker->OnOptionSelected(option);
        driver->Settle(0.5);
    }

    const std::vector<AvailableWeekInfoList>& HubWeeks() const
    {
        return FranchiseManager::CurrentLeagueHubData()->AvailableWeekInfoList;
    }

    LeagueExportScreen* screen = nullptr;
};

/// The log's lines while it lives.
struct LoggedLines {
    LoggedLines()
    {
        engine::log::SetEnabled(true);
        // The sink captures this object, so the destructor has to remove it before the lines are
        // gone. Logging itself stays enabled afterwards.
        engine::log::SetSink([this](engine::log::Level, const QString& line) { lines << line; });
    }
    ~LoggedLines() { engine::log::SetSink({}); }
    QStringList lines;
};

TEST_F(ExportScreen, EachEstimateLogsTheSizeOfEverySetAfterTheTotal)
{
    const int weeks = int(HubWeeks().size());
    ASSERT_GE(weeks, 2);
    // The rows share one screen, so the row with no week must stay first, and later rows build on
    // the week and toggles left by earlier ones.
    const struct {
        int option; // -1 for none chosen
        const char* toggle;
    } cases[] = {{-1, nullptr}, {0, nullptr}, {weeks, "rostersToggle"}, {1, "leagueInfoToggle"}};
    for (const auto& [option, toggle] : cases) {
        SCOPED_TRACE(option);
        LoggedLines log;
        if (option >= 0)
            ChooseWeek(option);
        if (toggle) {
            driver->Wait(1);
            driver->Tap(toggle);
        }
        // Nothing was clicked in this case, so the estimate has to be asked for directly.
        if (option < 0)
            screen->UpdateCalculatedSize();
        // Searched from the end, since a week pick and a toggle tap can each log an estimate and
        // the last one belongs to the values the screen now holds.
        const auto estimate = std::find_if(log.lines.crbegin(), log.lines.crend(), [](const QString& line) {
            return line.startsWith("[LeagueExportScreen] Export estimations - Button: ");
        });
        ASSERT_NE(estimate, log.lines.crend());
        const auto at = log.lines.size() - (estimate - log.lines.crbegin());
        ASSERT_LE(at + 3, log.lines.size());
        EXPECT_EQ(log.lines.mid(at, 3), (QStringList{"[LeagueExportScreen] " + screen->leagueInfoSize(),
                                                     "[LeagueExportScreen] " + screen->rostersSize(),
                                                     "[LeagueExportScreen] " + screen->weeklyStatsSize()}));
        EXPECT_TRUE(log.lines.at(at + 1).endsWith(" MB")) << "the rosters' size is always in megabytes";
        if (option < 0) {
            EXPECT_EQ(log.lines.at(at + 2), "[LeagueExportScreen] 0 KB") << "no week, no weekly counts";
        }
    }
}

TEST_F(ExportScreen, TheWeeklyExporterGetsTheChosenWeekAndEveryWeekOffered)
{
    const auto& hub = HubWeeks();
    const int weeks = int(hub.size());
    screen->OnUrlValueChanged("receiver.example/league");
    // A single week passes on its own stage and week index, while the option for all weeks passes
    // -1 for both.
    const struct {
        int option;
        int stage, week;
    } cases[] = {{0, hub[0].StageIndex, hub[0].WeekIndex},
                 {weeks - 1, hub[weeks - 1].StageIndex, hub[weeks - 1].WeekIndex},
                 {weeks, -1, -1}};
    for (const auto& [option, stage, week] : cases) {
        SCOPED_TRACE(option);
        ChooseWeek(option);
        const auto sets = screen->GetSelectedExportInterfaces();
        ASSERT_EQ(sets.size(), 2u) << "league info and weekly statistics by default";
        const auto* weekly = dynamic_cast<const WeeklyStatsExport*>(sets[1].get());
        ASSERT_NE(weekly, nullptr);
        EXPECT_EQ(weekly->stageIndex(), stage);
        EXPECT_EQ(weekly->weekIndex(), week);
        const auto& given = weekly->availableWeekInfoList();
        // Whichever option is chosen, the exporter gets the hub's weeks plus a closing entry for
        // all weeks: a hub of 3 weeks gives 4 entries.
        ASSERT_EQ(int(given.size()), weeks + 1);
        for (int i = 0; i < weeks; ++i)
            EXPECT_EQ(given[i].WeekTitle, hub[i].WeekTitle) << i;
        EXPECT_EQ(given.back().WeekTitle, LeagueExportScreen::kAllWeeks);
        EXPECT_EQ(given.back().StageIndex, -1);
        EXPECT_EQ(given.back().GameTotalCount, -1);
    }
}

TEST_F(ExportScreen, ARefreshPutsTheDefaultsBackAndTheExportWaitsForAnAddressAndAWeek)
{
    EXPECT_TRUE(screen->leagueInfo());
    EXPECT_FALSE(screen->rosters());
    EXPECT_TRUE(screen->weeklyStats());
    EXPECT_EQ(screen->weekLabel(), "--Select Week--");
    // An address not yet typed is not marked as wrong, although the export stays disabled.
    EXPECT_FALSE(screen->urlValidationFail());
    EXPECT_FALSE(screen->exportEnabled());

    screen->OnUrlValueChanged("receiver.example/league");
    EXPECT_FALSE(screen->urlValidationFail());
    EXPECT_FALSE(screen->exportEnabled()) << "a week is needed even so";

    // Rosters count in the total; their own text stays.
    const QString rosters = screen->rostersSize();
    const QString total = screen->totalSize();
    driver->Tap("rostersToggle");
    EXPECT_TRUE(screen->rosters());
    EXPECT_EQ(screen->rostersSize(), rosters);
    EXPECT_NE(screen->totalSize(), total);

    // All three sets are on at this point, because rosters was switched on above, so one tap on
    // each leaves none selected.
    for (const char* toggle : {"leagueInfoToggle", "rostersToggle", "weeklyStatsToggle"}) {
        driver->Wait(1); // one button acts at a time
        driver->Tap(toggle);
    }
    EXPECT_TRUE(screen->exportValidationFail());
    EXPECT_EQ(screen->totalSize(), "0 KB");

    // Scrolled down to the export button, the form comes back at its top.
    screen->scrollRect()->SetVerticalNormalizedPosition(0);
    screen->RefreshScreen();
    EXPECT_EQ(screen->scrollRect()->contentY(), screen->scrollRect()->originY());
    EXPECT_TRUE(screen->leagueInfo() && !screen->rosters() && screen->weeklyStats());
    EXPECT_FALSE(screen->exportValidationFail());
    EXPECT_TRUE(screen->urlInputField()->text().isEmpty());
}

TEST_F(ExportScreen, OnlyAnUnusableAddressIsMarked)
{
    // A missing scheme, a port and a path are accepted, and so is an empty field. A bare host name
    // without a dot, another scheme, leading blanks and a scheme with no host are marked.
    const std::pair<const char*, bool> cases[] = {
        {"receiver.example", false},     {"www.receiver.example/league/2027", false},
        {"10.0.0.7:8080/upload", false}, {"", false},
        {"localhost:8080", true},        {"ftp://receiver.example", true},
        {"  receiver.example", true},    {"https://", true}};
    for (const auto& [address, marked] : cases) {
        screen->OnUrlValueChanged(address);
        EXPECT_EQ(screen->urlValidationFail(), marked) << address;
    }
}

} // namespace
} // namespace trelm::testing
