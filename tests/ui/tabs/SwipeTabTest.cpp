/*
 * Drives a controller that turns sideways swipes into clicks on the neighbouring tab, in a scene
 * loaded from QML. The fixture's click listener plays the screen's part: it records the tab's tag
 * and raises onManualTabSwitch, which tells the controller the current tab. A swipe thus runs from
 * OnSwipeHandler to a tab's click, to the listener and back to the controller. The tests read the
 * recorded tags, the current index and the strip's position.
 */
#include "FakeShell.h"
#include "UiTest.h"

#include "ui/gestures/SwipeTabController.h"

namespace {

using trelm::NimbButtonHandler;
using trelm::SwipeDirection;

class SwipeTabTest : public UiTest {
protected:
    SwipeTabTest()
    {
        Open("tabs/TabsScene.qml");
        swiper = root->findChild<trelm::SwipeTabController*>("swiper");
        // The screen: a tap on a tab shows its content and tells the controller.
        for (NimbButtonHandler* tab : swiper->tabButtons()) {
            tab->AddClickListener(root, [this, tab] {
                shown << tab->buttonTag();
                swiper->onManualTabSwitch.Raise(tab);
            });
        }
        swiper->Init();
    }

    void Swipe(SwipeDirection direction)
    {
        swiper->OnSwipeHandler({.direction = direction});
        // A tap locks input for this long; without the wait a following swipe would be dropped.
        driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    }
    double Strip() const { return driver->Find("strip")->property("horizontalNormalizedPosition").toDouble(); }

    FakeShell shell;
    trelm::SwipeTabController* swiper = nullptr;
    QStringList shown;
};

TEST_F(SwipeTabTest, SidewaysSwipesTapTheNeighbouringTabUpToTheEnds)
{
    // The first tab is current at the start, so a swipe to the right finds no neighbour.
    Swipe(SwipeDirection::Right);
    Swipe(SwipeDirection::Up);
    EXPECT_TRUE(shown.isEmpty());

    Swipe(SwipeDirection::Left);
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(shown, (QStringList{"bidsTab", "wonTab"}));
    EXPECT_EQ(swiper->CurrentTabIndex(), 2);
    // With four tabs, index 2 lies at 2 / (4 - 1) of the strip's travel.
    EXPECT_NEAR(Strip(), 2.0 / 3, 1e-9);
    EXPECT_EQ(shell.keys, shown); // tapped as a finger would

    // The first of these reaches index 3, the second finds no tab beyond it, so three tags are
    // recorded in all.
    Swipe(SwipeDirection::Left);
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(swiper->CurrentTabIndex(), 3);
    EXPECT_NEAR(Strip(), 1, 1e-9);
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(SwipeTabTest, ASwipeDuringAnotherButtonsLockIsDropped)
{
    driver->Tap("bidsTab");
    swiper->OnSwipeHandler({.direction = SwipeDirection::Right});
    EXPECT_EQ(shown, QStringList{"bidsTab"});
    EXPECT_EQ(swiper->CurrentTabIndex(), 1);
}

TEST_F(SwipeTabTest, HiddenTabsAreSkippedAndALoneTabDoesNotMove)
{
    root->findChild<QQuickItem*>("wonTab")->setVisible(false);
    swiper->BuildActiveTabButtons();
    // Raising the event directly makes bidsTab current without a click, so shown stays empty until
    // the swipe passes over wonTab to watchedTab.
    swiper->onManualTabSwitch.Raise(swiper->ActiveTabButtons()[1]);
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(shown, QStringList{"watchedTab"});

    for (const char* tab : {"listedTab", "bidsTab", "watchedTab"})
        root->findChild<QQuickItem*>(tab)->setVisible(tab == QString("listedTab"));
    swiper->BuildActiveTabButtons();
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(SwipeTabTest, AStripThatHoldsAllItsTabsStaysWhereItIs)
{
    for (const char* tab : {"wonTab", "watchedTab"})
        root->findChild<QQuickItem*>(tab)->setVisible(false);
    swiper->BuildActiveTabButtons();
    driver->Settle();
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(shown, QStringList{"bidsTab"});
    // The swipe reaches the last of the two tabs left, yet with nothing overflowing the strip must
    // not scroll.
    EXPECT_EQ(driver->Find("strip")->property("contentX").toDouble(), 0) << "the tabs were moved out of sight";
}

} // namespace
