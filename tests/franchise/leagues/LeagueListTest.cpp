/*
 * Checks the franchise home's league list from binding the cards to opening a league and
 * refreshing it later. OpenHome stores the leagues, raises the loading flag and initialises a new
 * screen; the tests then tap cards or call the loader against the sandbox server. Outcomes show in
 * the visible cards, the recorded switches and popups, the shell's toasts and the manager's
 * current league and hub. Server answers arrive later, so those tests run the application until a
 * visible sign of the answer appears.
 */
#include "FranchiseHomeTest.h"

#include "franchise/leagues/LeagueTuple.h"

#include <nlohmann/json.hpp>

namespace trelm::testing {
namespace {

/// The sandbox's leagues by age, youngest first.
const QStringList kNewestFirst = {"Sunday Night Dynasty", "Night Shift Gridiron", "Old Friends League", "Long Rebuild"};

class LeagueList : public FranchiseHomeTest {
protected:
    /// The home state's part: the list under the loading overlay, then the screen.
    void OpenHome(std::shared_ptr<LeagueResponse> leagues)
    {
        // The leagues must be stored before Initialize, which builds the list from them.
        FranchiseManager::SetMyLeagues(std::move(leagues));
        // Raised by hand, as the home state would have done, so that a test can see the screen
        // lower it.
        shell.loading = true;
        MakeHome();
        loader->Initialize();
        driver->Settle();
    }

    /// The names of the bound cards, in list order.
    QStringList Cards() const
    {
        QStringList names;
        for (auto* row : loader->leagueScroll()->Pool())
            if (auto* card = qobject_cast<LeagueTuple*>(row); card && card->isVisible())
                names << card->leagueName();
        return names;
    }
};

TEST_F(LeagueList, ListsTheLeaguesNewestFirstAndHidesTheOverlay)
{
    OpenHome(FetchLeagues());
    EXPECT_EQ(Cards(), kNewestFirst);
    EXPECT_FALSE(shell.loading);
    EXPECT_FALSE(driver->Shows("franchiseEmpty"));
    EXPECT_TRUE(popups.empty());
    // The owned 32-team league: its level, quarter length and members on its card.
    for (const char* text : {"\"All-Brennic\"", "\"8m\"", "\"14\"", "\"5h ago\""})
        EXPECT_TRUE(driver->Shows(text)) << text;
    ShotBoth(*driver, "league-list");

    // Coming back keeps the order, however the stored list was left.
    auto& stored = *FranchiseManager::CurrentLeagueResponse()->Leagues;
    // Reversing the manager's own list, not a copy, shows that Initialize sorts again and does not
    // rely on the order left by the first visit.
    std::reverse(stored.begin(), stored.end());
    loader->Initialize();
    driver->Settle();
    EXPECT_EQ(Cards(), kNewestFirst);
}

TEST_F(LeagueList, WithoutLeaguesShowsTheEmptyStateAndTheFirstHelp)
{
    struct Case {
        const char* name;
        std::shared_ptr<LeagueResponse> leagues;
        bool firstTime;
    };
    // There are two ways to have no leagues: no response at all, and a response whose optional
    // list is present but empty. Both must give the same screen.
    auto empty = std::make_shared<LeagueResponse>();
    empty->Leagues.emplace();
    for (const auto& each : {Case{"no list", nullptr, true}, Case{"an empty list", empty, false}}) {
        SCOPED_TRACE(each.name);
        popups.clear();
        // Set before OpenHome, because the screen asks for it while opening and shows the help
        // only to a first-time user.
        firstTime = each.firstTime;
        OpenHome(each.leagues);
        EXPECT_TRUE(driver->Shows("franchiseEmpty"));
        EXPECT_TRUE(driver->Shows("\"You are not in a franchise league yet. Create or join one in the game, and it "
                                  "will show here.\""));
        EXPECT_EQ(loader->leagueScroll()->Count(), 0);
        EXPECT_FALSE(shell.loading);
        EXPECT_EQ(popups, firstTime ? std::vector{EPopupType::FranchiseHelpPopup} : std::vector<EPopupType>{});
        if (each.firstTime)
            ShotBoth(*driver, "league-list-empty");
    }
}

TEST_F(LeagueList, TappingACardOpensThatLeagueOnceItsHubIsIn)
{
    OpenHome(FetchLeagues());
    // Drops the requests made so far, so that the first hub request looked up below belongs to the
    // tap.
    server->ClearRequests();
    // The index in the name counts from 1, so 2 is the second of the newest-first leagues.
    driver->Tap("leagueCardButton[2]"); // Night Shift Gridiron
    // The switch is the sign to wait for: it comes once the hub has arrived, so league and hub can
    // be checked right after it.
    ASSERT_TRUE(RunUntil([&] { return !switches.empty(); }));
    EXPECT_EQ(switches, (std::vector<Switch>{{EStateKey::LeagueDetails, EStateKey::FranchiseHome}}));
    ASSERT_TRUE(FranchiseManager::CurrentLeague());
    EXPECT_EQ(FranchiseManager::CurrentLeague()->LeagueName, "Night Shift Gridiron");
    ASSERT_TRUE(FranchiseManager::CurrentLeagueHubData());
    // The id is beyond what a double holds exactly: it must go out as it came.
    EXPECT_EQ(server->Requests("Mobile_Career_GetLeagueHub").at(0).Payload().at("leagueId"),
              World("Night Shift Gridiron").id);
    EXPECT_FALSE(shell.loading);
}

TEST_F(LeagueList, AFailedHubLeavesThePlayerOnTheListWithTheError)
{
    OpenHome(FetchLeagues());
    struct Case {
        const char* kind;
        const char* value;
        QString shown;
    };
    // A refusal shows the server's own message, while an answer without a record has none and
    // shows a general text key.
    for (const auto& each :
         {Case{"refuse", "League is locked", "League is locked"}, Case{"norecord", "", "L_NO_RESPONSE_DESC"}}) {
        SCOPED_TRACE(each.kind);
        // Emptied for each case, so that the wait below cannot end on the popup of the case
        // before.
        shell.popups.clear();
        server->Fault("Mobile_Career_GetLeagueHub", each.kind, each.value);
        driver->Wait(0.3);                  // one button acts at a time
        driver->Tap("leagueCardButton[3]"); // Old Friends League
        ASSERT_TRUE(RunUntil([&] { return !shell.popups.empty(); }));
        EXPECT_EQ(shell.popups.back().message, each.shown);
        EXPECT_TRUE(switches.empty());
        // Both were null after SetUp, so this shows that a failed request leaves no half-opened
        // league behind.
        EXPECT_FALSE(FranchiseManager::CurrentLeague());
        EXPECT_FALSE(FranchiseManager::CurrentLeagueHubData());
        EXPECT_FALSE(shell.loading);
        EXPECT_EQ(Cards(), kNewestFirst);
    }
}

TEST_F(LeagueList, TheFollowUpWaitsTwoSecondsThenRefreshesAndToasts)
{
    OpenLeague("Sunday Night Dynasty");
    OpenHome(FranchiseManager::CurrentLeagueResponse());
    // Copied before the league advances on the server, so that the refreshed text can be compared
    // with it.
    const QString season = FranchiseManager::CurrentLeague()->SeasonText;
    // Advances the league on the server alone; the client keeps its old data until the follow-up
    // fetches it.
    server->With<sandbox::Leagues>([](sandbox::Leagues& leagues) {
        leagues.Named(sandbox::MainPersona(), "Sunday Night Dynasty").Advance(std::chrono::system_clock::now());
    });
    server->ClearRequests();
    shell.loading = true;
    loader->RefreshLeagueAndLeagueHubData("L_League_successfully_advanced_Toast");
    // The two steps lie on either side of the delay: at 1.9 seconds nothing may have been
    // requested, and at 1.9 + 0.2 = 2.1 the wait is over.
    application->Step(1.9);
    EXPECT_TRUE(server->Requests().empty());
    application->Step(0.2);
    ASSERT_TRUE(RunUntil([&] { return !shell.toasts.empty(); }));
    EXPECT_EQ(shell.toasts, (std::vector<std::pair<QString, ToastType>>{
                                {"L_League_successfully_advanced_Toast", ToastType::Success}}));
    EXPECT_FALSE(shell.loading);
    EXPECT_EQ(server->Requests("Mobile_GetMyLeagues").size(), 1u);
    EXPECT_NE(FranchiseManager::CurrentLeague()->SeasonText, season);
    // The hub must be fetched again as well as the list: its first request id has to match the one
    // the advanced league now has.
    EXPECT_EQ(FranchiseManager::CurrentLeagueHubData()->CareerHubInfo.RequestInfoList.at(0).RequestId,
              World("Sunday Night Dynasty").RequestId());
}

TEST_F(LeagueList, AFollowUpWithNothingToSayRefreshesWithoutABlankToast)
{
    OpenLeague("Sunday Night Dynasty");
    OpenHome(FranchiseManager::CurrentLeagueResponse());
    server->ClearRequests();
    shell.loading = true;
    loader->RefreshLeagueAndLeagueHubData("");
    application->Step(2.1);
    // With no toast to wait for, the lowered loading flag marks the end of the refresh.
    ASSERT_TRUE(RunUntil([&] { return !shell.loading; }));
    EXPECT_TRUE(shell.toasts.empty());
    EXPECT_EQ(server->Requests("Mobile_GetMyLeagues").size(), 1u);
}

TEST_F(LeagueList, AReusedCardShowsOnlyItsNewLeague)
{
    auto* card = engine::Template(FranchiseLoader::kLeagueCard).Instantiate<LeagueTuple>(&application->Canvas());
    ASSERT_NE(card, nullptr);
    auto full = std::make_shared<League>();
    full->LeagueName = "<b>Harbour</b> & Co";
    full->Teams = "7,3";
    full->NumMembers = 12;
    full->Settings.emplace();
    full->Settings->SkillLevel = SkillLevel::SKILLLEVEL_ALL_BRENNIC;
    full->Settings->QuarterLength = 5;
    // Has no settings and no teams, so binding it must blank the level and quarter length; the
    // member count still reads 0.
    auto bare = std::make_shared<League>();

    struct Case {
        std::shared_ptr<League> league;
        QString name, difficulty, quarter, members;
        int presentationId;
    };
    // The same card is bound to the full league first and the bare one second, so a value left
    // over from the first would fail the second. "7,3" gives picture 7, and the missing teams give
    // the unknown one.
    for (const auto& each : {Case{full, full->LeagueName, "All-Brennic", "5m", "12", 7},
                             Case{bare, "", "", "", "0", FranchiseManager::kUnknownTeam}}) {
        card->UpdateTuple(each.league, 0);
        EXPECT_EQ(card->leagueName(), each.name);
        EXPECT_EQ(card->difficultyLevel(), each.difficulty);
        EXPECT_EQ(card->quarterDuration(), each.quarter);
        EXPECT_EQ(card->memberCount(), each.members);
        const auto look = FranchiseManager::GetTeamLook(each.presentationId);
        // Makes sure the comparison below is not between two empty texts.
        EXPECT_FALSE(look.crest.isEmpty());
        EXPECT_EQ(card->teamLogo(), look.crest);
        EXPECT_EQ(card->gradientTop(), look.primary);
    }
    EXPECT_EQ(FranchiseManager::GetTeamLook(FranchiseManager::kUnknownTeam).crest, "teams/custom.svg");

    // A card with no league says so on a tap and raises nothing.
    int clicks = 0;
    QObject owner;
    // The event is static and outlives this test, while the handler refers to a local counter, so
    // it has to be removed before the test ends.
    League::OnClick.Add(&owner, [&](const std::shared_ptr<League>&) { ++clicks; });
    auto* empty = engine::Template(FranchiseLoader::kLeagueCard).Instantiate<LeagueTuple>(&application->Canvas());
    empty->OnClick_LeagueTuple();
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(Log().find("League data is null on click."), std::string::npos);
    // The card is still bound to the bare league, which shows that a league without a name or
    // settings can be clicked.
    card->OnClick_LeagueTuple();
    EXPECT_EQ(clicks, 1);
    League::OnClick.Remove(&owner);
    // Both cards were placed directly on the canvas, so closing the home would not remove them.
    engine::Destroy(card);
    engine::Destroy(empty);
}

} // namespace
} // namespace trelm::testing
