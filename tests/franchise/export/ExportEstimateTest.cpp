/*
 * Checks which typed addresses an export accepts and the sizes shown before it starts. Hub
 * supplies small estimates whose products can be worked out by hand, and CalculateExportSize turns
 * them into one label for each set and a total for the chosen sets.
 */
#include "franchise/export/LeagueExportEstimations.h"
#include "shell/utility/Utility.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

TEST(ExportAddress, OnlyHostNamesOfTwoLabelsOrMoreAreAccepted)
{
    // A scheme may be left out, and a port or path may follow, but other schemes and leading
    // spaces are refused.
    const std::pair<const char*, bool> cases[] = {
        {"stats.example", true},
        {"www.example.org/league/in", true},
        {"10.20.30.40:8080/in", true},
        {"https://dürer.example/ü", true},
        {"localhost:8080/in", false},
        {"ftp://files.example.org", false},
        {"  stats.example", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [typed, valid] : cases)
        EXPECT_EQ(Utility::IsValidUrl(QString::fromUtf8(typed)), valid) << typed;
}

// The three league figures add up to 1024 bytes, and the rosters come to 4 players of 1000 bytes.
LeagueHub Hub()
{
    LeagueHub hub;
    // Weeks stand out of order, so a week's own entry differs from the entry at its index.
    hub.AvailableWeekInfoList = {{4, 4, 16, 1, 1, "Week 2"}, {16, 16, 16, 1, 0, "Week 1"}};
    auto& e = hub.ExportSizeEstimateInfo;
    e.LeagueTotalEstimate = 512;
    e.LeagueTeamTotalEstimate = 256;
    e.StandingsTotalEstimate = 256;
    e.PassingStatsPerGameEstimate = 1024;
    e.ScheduleDataPerGameEstimate = 1024;
    e.RosterDataPerPlayerEstimate = 1000;
    hub.PlayerCountInfo.TotalCount = 4;
    return hub;
}

TEST(ExportEstimate, EachSetShowsItsSizeAndTheTotalCountsTheChosenOnes)
{
    const auto hub = Hub();
    // An entry of -1 throughout stands for all weeks, and the sizes of the hub's weeks are then
    // added: 20 KB and 32 KB make 52 KB.
    const AvailableWeekInfoList allWeeks{-1, -1, -1, -1, -1, "All Weeks"};
    // A set's label shows its size whether or not it is chosen; the flags act on the total. In the
    // fourth case 52 KB and 4000 bytes of rosters, 3.90625 KB, give 55.91 KB.
    const struct {
        const AvailableWeekInfoList* week;
        bool weekly, league, roster;
        const char* weeklyText;
        const char* total;
    } cases[] = {
        {nullptr, true, true, false, "0 KB", "1 KB"},
        {&hub.AvailableWeekInfoList[1], true, true, false, "32 KB", "33 KB"}, // its own counts, not the first entry's
        {&hub.AvailableWeekInfoList[0], true, false, false, "20 KB", "20 KB"},
        {&allWeeks, true, false, true, "52 KB", "55.91 KB"},
        {&allWeeks, false, false, false, "52 KB", "0 KB"},
    };
    for (const auto& [week, weekly, league, roster, weeklyText, total] : cases) {
        const auto estimate = LeagueExportEstimations::CalculateExportSize(&hub, week, weekly, league, roster);
        EXPECT_EQ(estimate.LabelsText.at(ExportType::LeagueInfo), "1 KB");
        // The rosters' label stays in megabytes however small it is: 4000 bytes round to 0.
        EXPECT_EQ(estimate.LabelsText.at(ExportType::Rosters), "0 MB");
        EXPECT_EQ(estimate.LabelsText.at(ExportType::WeeklyStats), weeklyText);
        EXPECT_EQ(estimate.ExportButtonText, total);
    }
    EXPECT_TRUE(LeagueExportEstimations::CalculateExportSize(nullptr, nullptr, true, true, true).LabelsText.empty());
}

TEST(ExportEstimate, SizesRoundHalfToEvenBeforeChoosingTheUnit)
{
    // 1048000 bytes are 0.9995 MB, which rounds to 1 and so is shown in megabytes. 1000 * 1024
    // bytes round to 0.98 MB and stay in kilobytes.
    const std::pair<double, const char*> cases[] = {
        {1572864, "1.5 MB"}, {1048000, "1 MB"}, {1000 * 1024, "1000 KB"}, {0, "0 KB"}, {1024 * 0.125, "0.12 KB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(LeagueExportEstimations::SizeText(bytes), text) << bytes;
}

} // namespace
} // namespace trelm
