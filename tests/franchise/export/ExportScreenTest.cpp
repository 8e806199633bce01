#include "franchise/leagues/FranchiseHomeTest.h"

#include "franchise/export/LeagueExportScreen.h"
#include "franchise/leagues/LeagueDetailLoader.h"

namespace trelm::testing {
namespace {

class ExportScreen : public FranchiseHomeTest {
protected:
    void SetUp() override
    {
        FranchiseHomeTest::SetUp();
        MakeHome();
        OpenLeague("Sunday Night Dynasty");
        loader->ToggleFranchiseSubState(true);
        loader->leagueDetailLoader()->RefreshState(EStateKey::LeagueExport, true, {EStateKey::FranchiseHome});
        screen = loader->leagueDetailLoader()->leagueExportScreen();
        driver->Settle();
    }

    LeagueExportScreen* screen = nullptr;
};

TEST_F(ExportScreen, ARefreshPutsTheDefaultsBackAndTheExportWaitsForAnAddressAndAWeek)
{
    EXPECT_TRUE(screen->leagueInfo());
    EXPECT_FALSE(screen->rosters());
    EXPECT_TRUE(screen->weeklyStats());
    EXPECT_EQ(screen->weekLabel(), "--Select Week--");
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
