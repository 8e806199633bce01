/*
 * Checks the top bar's back handling, wallet figures, title and tabs against a fake shell. A test
 * sets fields on the shell, calls the bar or taps it through the driver, and then reads both the
 * widgets and what the shell recorded. A change to the balances is followed by a call to
 * UpdateWalletDisplay before the figures are read. Taps that must both count are spaced by the
 * global input lock's duration.
 */
#include "FakeDevice.h"
#include "FakeShell.h"
#include "UiTest.h"

#include "ui/bars/TopBarDisplay.h"

#include <QQuickWindow>
#include <QTest>

namespace {

using trelm::TopBarDisplay;
using trelm::TopNavigationBar;

class TopBarTest : public UiTest {
protected:
    TopBarTest()
    {
        Open("bars/TopBarScene.qml");
        bar = root->findChild<TopBarDisplay*>("topBar");
        tabs = root->findChild<TopNavigationBar*>("tabs");
    }

    // Reads the highlight from the object in the tab's "toggle" property. The tab must have one,
    // since the pointer is used without a check.
    bool IsOn(const QString& tab) const
    {
        return driver->Find(tab)->property("toggle").value<QObject*>()->property("isOn").toBool();
    }

    // As a member it is registered before the constructor body opens the scene, so the bar finds a
    // shell from the start.
    FakeShell shell;
    LogLines log;
    TopBarDisplay* bar = nullptr;
    TopNavigationBar* tabs = nullptr;
};

TEST_F(TopBarTest, BackFollowsWhatIsShowing)
{
    // What the shell must have recorded after one Back from the state that set prepares. The
    // popups field counts those still open: the closable popup starts as one and ends as 0, while
    // the forced one stays at 1.
    struct Case {
        const char* name;
        std::function<void(FakeShell&)> set;
        int pops;
        size_t closes;
        size_t popups;
        QStringList keys;
    };
    const Case cases[] = {
        {"a screen", [](FakeShell& s) { s.isAtRoot = false; }, 1, 0, 0, {"Back"}},
        {"input off", [](FakeShell& s) { s.isAtRoot = false, s.isInputBlocked = true; }, 0, 0, 0, {}},
        {"busy", [](FakeShell& s) { s.isAtRoot = false, s.isLoadingShowing = true; }, 0, 0, 0, {}},
        {"a popup", [](FakeShell& s) { s.popups = {std::make_shared<trelm::InfoPopupData>()}; }, 0, 1, 0, {"Back"}},
        {"a forced popup",
         [](FakeShell& s) { s.popups = {std::make_shared<trelm::PopUpData>()}, s.isForcedBlock = true; },
         0,
         0,
         1,
         {}},
        {"the first franchise help",
         [](FakeShell& s) { s.popups = {std::make_shared<trelm::PopUpData>()}, s.isFirstFranchiseHelp = true; },
         0,
         0,
         1,
         {}},
    };
    for (const Case& each : cases) {
        // Each case gets its own shell, which takes the registration over from the fixture's and
        // starts with empty records. Once it is destroyed no shell is registered, so nothing after
        // this loop may count on the fixture's.
        FakeShell fresh;
        each.set(fresh);
        driver->Back();
        EXPECT_EQ(fresh.pops, each.pops) << each.name;
        EXPECT_EQ(fresh.closes.size(), each.closes) << each.name;
        EXPECT_EQ(fresh.popups.size(), each.popups) << each.name;
        EXPECT_EQ(fresh.keys, each.keys) << each.name;
        // Only the popup case records a close. The others pass by the empty list.
        EXPECT_TRUE(fresh.closes.empty() || fresh.closes.front()) << "the next waiting popup shows";
    }
}

TEST_F(TopBarTest, BackAtTheRootAsksBeforeLeaving)
{
    driver->Tap("backButton");
    ASSERT_EQ(shell.popups.size(), 1u);
    EXPECT_FALSE(shell.queued.front());
    // The cast gives null for any other kind of popup, and the assertion below stops the test
    // before the pointer is used.
    const auto exit = std::dynamic_pointer_cast<trelm::GenericPopupData>(shell.popups.front());
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->PopupTitle, "L_Exit_Game");
    EXPECT_EQ(exit->PopupMessage, "L_Exit_Game_Desc");
    EXPECT_TRUE(exit->button1.buttonText.isEmpty());
    EXPECT_EQ(exit->button2.buttonText, "L_Exit_CTA");
    EXPECT_TRUE(exit->closeOnAction);
    // A tap on the button leaves two records, its own tag and then the Back key. Going back
    // through the driver, as in the test above, leaves only the second.
    EXPECT_EQ(shell.keys, (QStringList{"backButton", "Back"}));

    QTest::keyClick(static_cast<QWindow*>(&application->Window()), Qt::Key_Tab); // the desktop's second back key
    driver->Settle();
    EXPECT_TRUE(shell.popups.empty()) << "the question is a popup like any other";
    // The test's shared pointer keeps the request alive after its popup has closed, so the action
    // can still be called as the second button would.
    exit->button2.onClickAction();
    EXPECT_EQ(shell.quits, 1);
}

TEST_F(TopBarTest, TheWalletShowsOnlyWhenItHoldsEveryCurrency)
{
    // The screen below starts where the bar ends: with no wallet the bar keeps no empty band for one.
    const auto below = [&] { return driver->Find("auctionTab")->mapToScene({0, 0}).y(); };
    // The height without a wallet is the measure for the rest of the test: the bar must grow past
    // it for the figures and return to exactly this value when they go.
    const double oneRow = bar->height();
    // The third currency is missing, so not even the two known amounts are shown.
    shell.balances = trelm::WalletBalances{1234567, 880, std::nullopt};
    bar->UpdateWalletDisplay();
    EXPECT_EQ(bar->coinText()->Text(), "");
    EXPECT_FALSE(driver->Shows("coinText"));
    EXPECT_EQ(bar->height(), oneRow);

    shell.balances->training = 12000;
    bar->UpdateWalletDisplay();
    EXPECT_EQ(bar->coinText()->Text(), "1,234,567");
    EXPECT_EQ(bar->pointsText()->Text(), "880");
    EXPECT_EQ(bar->trainingText()->Text(), "12,000");
    EXPECT_TRUE(driver->Shows("coinText"));
    const QQuickItem* coins = driver->Find("coinText");
    EXPECT_GT(bar->height(), oneRow);
    EXPECT_LE(coins->mapRectToScene(coins->boundingRect()).bottom(), below());

    // A wallet short of a currency leaves the figures as they were.
    shell.balances->points = std::nullopt;
    // The new coin amount is present but must not appear while the points are missing: the figures
    // change together or not at all.
    shell.balances->coins = 5;
    bar->UpdateWalletDisplay();
    EXPECT_EQ(bar->coinText()->Text(), "1,234,567");
    EXPECT_EQ(bar->pointsText()->Text(), "880");

    // Without a wallet, as after a sign-out, none of the figures stay.
    shell.balances = std::nullopt;
    bar->UpdateWalletDisplay();
    EXPECT_EQ(bar->coinText()->Text(), "");
    EXPECT_FALSE(driver->Shows("coinText"));
    EXPECT_EQ(bar->height(), oneRow);
    EXPECT_EQ(below(), bar->mapRectToScene(bar->boundingRect()).bottom());
}

TEST_F(TopBarTest, TheTitleIsAKeyANameOrTheLogo)
{
    // The constant is passed in place of a title and comes out as the text \"Set redemption\". The
    // second argument shows the back button, and a third, used below, swaps its icon for the home
    // one.
    bar->UpdateTitle(TopBarDisplay::setRedemptionLogo, true);
    driver->Expect("\"Set redemption\"");
    EXPECT_FALSE(driver->Shows("homeLogo"));
    EXPECT_EQ(bar->backButtonIcon()->Source(), "icons/back.svg");

    bar->UpdateTitle("Dashiell Okonkwo-Varga", true, true);
    driver->Expect("\"Dashiell Okonkwo-Varga\"");
    EXPECT_EQ(bar->backButtonIcon()->Source(), "icons/home.svg");
    bar->ToggleFranchiseHelpBtn(true);
    driver->Tap("franchiseHelpButton");
    // The tap before holds the global input lock. Without this wait the next button would be
    // refused and the profile count would stay at 0.
    driver->Wait(trelm::NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    driver->Tap("profileButton");
    EXPECT_EQ(shell.helps, 1);
    EXPECT_EQ(shell.profiles, 1);

    // An empty title brings the logo back in place of the text.
    bar->UpdateTitle("", false);
    bar->ToggleFranchiseHelpBtn(false);
    driver->Expect("homeLogo");
    EXPECT_FALSE(driver->Shows("titleText"));
    EXPECT_FALSE(driver->Shows("backButton"));
    EXPECT_FALSE(driver->Shows("franchiseHelpButton"));
}

TEST_F(TopBarTest, PicturesOfTheBar)
{
    // All three currencies are set so that the figures appear in both pictures.
    shell.balances = trelm::WalletBalances{48250, 1375, 920};
    bar->UpdateWalletDisplay();
    bar->UpdateTitle("", false);
    tabs->NavigateTo(0);
    ShotBoth("top-bar-home");
    bar->UpdateTitle(TopBarDisplay::setRedemptionLogo, true);
    bar->ToggleFranchiseHelpBtn(true);
    tabs->NavigateTo(2);
    ShotBoth("top-bar-screen");
}

TEST_F(TopBarTest, ExactlyOneTabIsHighlightedOnceOneIsChosen)
{
    // -1 stands for no tab chosen yet.
    EXPECT_EQ(tabs->CurrentIndex(), -1);
    EXPECT_FALSE(IsOn("auctionTab"));
    int binderTaps = 0;
    tabs->AssignButtonAction(1, root, [&] { ++binderTaps; });

    tabs->NavigateTo(1);
    EXPECT_EQ(binderTaps, 0); // as a tap highlights, without the tab's actions
    EXPECT_TRUE(IsOn("binderTab"));
    EXPECT_TRUE(tabs->GetTabButtonHandler(1)->isTextHighlighted());

    driver->Tap("setsTab");
    EXPECT_EQ(tabs->CurrentIndex(), 2);
    EXPECT_FALSE(IsOn("binderTab"));
    EXPECT_FALSE(tabs->GetTabButtonHandler(1)->isTextHighlighted());
    EXPECT_TRUE(IsOn("setsTab"));
    driver->Wait(trelm::NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    driver->Tap("binderTab");
    driver->Wait(trelm::NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    // The tab is already the current one, and its action still runs, which makes the count two.
    driver->Tap("binderTab");
    EXPECT_EQ(binderTaps, 2);
    EXPECT_EQ(tabs->CurrentIndex(), 1);

    // The valid indexes are 0 to 2. NavigateTo ignores others without a log line, while assigning
    // an action or asking for a handler logs them, so the list is emptied to show that difference.
    log.lines.clear();
    tabs->NavigateTo(-1);
    tabs->NavigateTo(3);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(tabs->CurrentIndex(), 1);
    tabs->AssignButtonAction(3, root, [] {});
    EXPECT_EQ(tabs->GetTabButtonHandler(-1), nullptr);
    EXPECT_EQ(log.lines, (QStringList{"Button index out of range: 3", "Button index out of range: -1"}));
}

} // namespace
