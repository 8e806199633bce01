/*
 * Feeds mouse presses to the gesture manager and checks which become swipes, drags or nothing, and
 * how they share the screen with buttons, pagers and the busy overlay. The fixture stores each
 * swipe, counts the reports of a running drag and keeps the latest drag report. Press, MoveTo and
 * Release each end with a frame, so the calls between press and release decide whether a finger
 * was seen held on its way. Positions are offsets from the screen's centre, which MiddleOf also
 * gives for a control.
 */
#include "FakeShell.h"
#include "UiTest.h"

#include "ui/gestures/GestureManager.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SnapPager.h"

#include <QQuickWindow>
#include <QTest>

namespace {

using trelm::GestureManager;
using trelm::SwipeDirection;
using trelm::SwipeLength;

class GestureTest : public UiTest {
protected:
    GestureTest()
    {
        Open("gestures/GestureScene.qml");
        manager = root->findChild<GestureManager*>("gestures");
        manager->OnSwipe.Add(root, [this](const trelm::SwipeGestureData& swipe) { swipes.push_back(swipe); });
        manager->OnDragGesture.Add(root, [this](const trelm::DragGestureData& drag) {
            // Adding the bool counts only reports of a drag under way. The closing report, with
            // isDragging false, changes lastDrag but not the count.
            drags += drag.isDragging;
            lastDrag = drag;
        });
    }

    /// Canvas units from the centre of the screen, y up as the records count.
    QPoint At(QPointF offset) const
    {
        // Half the canvas width is fixed at 540, while the height is asked for each time. The
        // result is rounded to whole pixels, which is why the tests compare distances with a
        // tolerance of 2.
        const QPointF centre(540, application->CanvasHeight() / 2);
        return engine::input::ToWindow(centre + offset).toPoint();
    }
    void Press(QPointF offset)
    {
        QTest::mousePress(&application->Window(), Qt::LeftButton, {}, At(offset));
        Frame();
    }
    void MoveTo(QPointF offset)
    {
        QTest::mouseMove(&application->Window(), At(offset), 16);
        Frame();
    }
    /// Offset of the middle of that control, as `At` counts.
    QPointF MiddleOf(const QString& name) const
    {
        QQuickItem* item = driver->Find(name);
        const QPointF centre(540, application->CanvasHeight() / 2);
        return engine::input::ToCanvas(item->mapToScene({item->width() / 2, item->height() / 2})) - centre;
    }
    void Release(QPointF offset)
    {
        // The pointer moves and lifts with no frame between, so travel made here is first seen
        // together with the release.
        QTest::mouseMove(&application->Window(), At(offset), 16);
        QTest::mouseRelease(&application->Window(), Qt::LeftButton, {}, At(offset), 16);
        Frame();
    }

    FakeShell shell;
    GestureManager* manager = nullptr;
    std::vector<trelm::SwipeGestureData> swipes;
    int drags = 0;
    trelm::DragGestureData lastDrag;
};

TEST_F(GestureTest, TheSidewaysTravelDecidesBetweenSwipesAndNothing)
{
    struct Case {
        QPointF release;
        std::optional<SwipeDirection> direction;
        SwipeLength length;
    };
    // Sideways travel decides whether there is a swipe: 40 is too little even with 120 of vertical
    // travel, and 55 is enough. The larger axis then gives the direction, so {-55, -120} is Down.
    // The distance is the sideways part alone, 55 and not the diagonal 132.
    const Case cases[] = {
        {{60, 10}, SwipeDirection::Right, SwipeLength::Short},
        {{250, 10}, SwipeDirection::Right, SwipeLength::Long},
        {{-40, -120}, std::nullopt, {}},
        {{-55, -120}, SwipeDirection::Down, SwipeLength::Short},
        {{-55, 120}, SwipeDirection::Up, SwipeLength::Short},
    };
    for (const Case& each : cases) {
        swipes.clear();
        Press({0, 0});
        Release(each.release); // a flick: no frame saw it held on its way
        // Ends the test on a wrong count, because the first swipe is read below.
        ASSERT_EQ(swipes.size(), each.direction ? 1u : 0u) << each.release.x() << "," << each.release.y();
        if (!each.direction)
            continue;
        EXPECT_EQ(swipes[0].direction, *each.direction);
        EXPECT_EQ(swipes[0].length, each.length);
        EXPECT_NEAR(swipes[0].distance, std::abs(each.release.x()), 2);
    }
    EXPECT_EQ(drags, 0);
}

TEST_F(GestureTest, AVerticalPressPastTheThresholdIsADragAndNeverASwipe)
{
    Press({0, 0});
    MoveTo({3, 8});
    EXPECT_EQ(drags, 0);
    // The move to 8 was too short, and this one to 12 starts the drag. The next, to 40, therefore
    // reports 40 - 12 = 28.
    MoveTo({5, 12});
    MoveTo({5, 40});
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(lastDrag.direction, SwipeDirection::Up);
    EXPECT_NEAR(lastDrag.delta.y(), 28, 2); // counted from where the drag was recognised
    // A sideways travel of 120 would be a swipe for a fresh press, but this press is already a
    // drag and stays one.
    Release({120, 40});
    EXPECT_FALSE(lastDrag.isDragging);
    EXPECT_TRUE(swipes.empty());
}

TEST_F(GestureTest, PressesOnAnIgnoredControlAreNoGesturesEvenWhenItHidesMidPress)
{
    QQuickItem* volume = driver->Find("volume");
    const QPointF centre(540, application->CanvasHeight() / 2);
    // A point 40 units in from the control's left edge, turned into an offset from the centre as
    // the press helpers expect.
    const QPointF onVolume = engine::input::ToCanvas(volume->mapToScene({40, volume->height() / 2})) - centre;
    Press(onVolume);
    // Elsewhere 60 upwards would start a drag and the release at 300 sideways would be a swipe.
    // Here the place of the press rules out both.
    MoveTo(onVolume + QPointF(0, 60));
    Release(onVolume + QPointF(300, 60));
    EXPECT_EQ(drags, 0);
    EXPECT_TRUE(swipes.empty());

    Press(onVolume);
    // The control is gone by the time of the release. If the manager went on ignoring input after
    // that, the plain drag that follows would not be counted.
    volume->setVisible(false);
    Release(onVolume + QPointF(300, 0));
    Frame();
    Press({0, 0});
    MoveTo({0, 60});
    EXPECT_EQ(drags, 1);
}

TEST_F(GestureTest, APressThatBecameADragOrASwipeTapsNothing)
{
    auto* button = qobject_cast<engine::Button*>(driver->Find("wideButton"));
    int clicks = 0;
    button->onClick.Add(root, [&] { ++clicks; });
    const QPointF on = MiddleOf("wideButton");
    struct Case {
        const char* what;
        std::vector<QPointF> moves; // held a frame at each, from the middle of the button
        QPointF release;
        bool isFlick; // pressed and let go between two frames
        bool clicks;
    };
    // The wobble of {3, 8} stays below the drag threshold and so remains a tap. The drag and swipe
    // that return end right on the button, which shows that the travel on the way cancels the
    // click and not the place of the release.
    const Case cases[] = {
        {"a tap", {}, {0, 0}, false, true},
        {"a tap that wobbled", {{3, 8}}, {3, 8}, false, true},
        {"a drag that came back", {{0, 12}, {0, 40}, {0, 5}}, {0, 0}, false, false},
        {"a swipe held on the way", {{-30, 0}, {-200, 0}}, {-200, 0}, false, false},
        {"a swipe that came back", {{-60, 0}}, {0, 0}, false, false},
        {"a flick", {}, {-120, 0}, true, false},
    };
    for (const Case& each : cases) {
        clicks = 0;
        // Pressed without the Press helper, which would step a frame, since a flick must have none
        // before its release.
        QTest::mousePress(&application->Window(), Qt::LeftButton, {}, At(on));
        if (!each.isFlick)
            Frame();
        for (const QPointF move : each.moves)
            MoveTo(on + move);
        Release(on + each.release);
        EXPECT_EQ(clicks, each.clicks ? 1 : 0) << each.what;
        EXPECT_FALSE(button->IsPressed()) << each.what;
        driver->Wait(0.1);
    }
}

TEST_F(GestureTest, AnIgnoredPagerTurnsWithNoSwipeAndTheRowBesideItStillSwipes)
{
    auto* pager = qobject_cast<engine::SnapPager*>(driver->Find("pager"));
    driver->Drag("pager", -400, 0);
    driver->Wait(1);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_TRUE(swipes.empty());

    // Its pages reach past it on both sides now; a press there is none of the pager's.
    const QPointF beside = MiddleOf("pager") + QPointF(pager->width() * 0.75, 0);
    Press(beside);
    MoveTo(beside + QPointF(-100, 0));
    Release(beside + QPointF(-200, 0));
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].direction, SwipeDirection::Left);
    EXPECT_EQ(pager->CurrentPage(), 1);
}

TEST_F(GestureTest, APagerTurnsByTheSpeedOfTheDragsLastTenthOfASecond)
{
    auto* pager = qobject_cast<engine::SnapPager*>(driver->Find("pager"));
    const QPointF middle = MiddleOf("pager");
    struct Move {
        double x;   // from the middle of the pager
        int frames; // held this many frames after the move; none for the next move in the same frame
    };
    struct Case {
        const char* what;
        int from;
        std::vector<Move> moves; // released where the last one is, in the frame after it
        int page;
    };
    // Builds evenly spaced moves of one frame each: by -40 and count 3 gives -40, -80 and -120.
    const auto steady = [](double by, int count) {
        std::vector<Move> moves;
        for (int i = 1; i <= count; ++i)
            moves.push_back({by * i, 1});
        return moves;
    };
    // Goes to -120, rests there for 20 frames, then goes on to -160, -200 and -240. The rest must
    // not be averaged into the speed, so the page turns.
    std::vector<Move> rested = steady(-40, 3);
    rested.back().frames = 20;
    for (const Move move : steady(-40, 3))
        rested.push_back({move.x - 120, 1});
    // Four quick moves end at -160 and are held for 12 frames. By the release the speed is gone
    // and the travel is too short to turn the page by itself.
    std::vector<Move> stopped = steady(-40, 4);
    stopped.back().frames = 12;
    // The slow drags show the other way to turn: 40 moves of 8 make 320, which is past half a
    // page, while 12 moves of 5 make 60 and the page stays. At the first and last page a flick
    // outwards changes nothing.
    const Case cases[] = {
        {"a quick short flick", 0, steady(-40, 3), 1},
        {"a quick short flick back", 1, steady(40, 3), 0},
        {"a slow short drag", 1, steady(5, 12), 1},
        {"a long slow drag past half", 0, steady(-8, 40), 1},
        {"a long slow drag back past half", 1, steady(8, 40), 0},
        {"a quick flick held still before the release", 0, stopped, 0},
        {"a quick flick after the finger rested", 0, rested, 1},
        {"moves that share a frame", 0, {{-20, 1}, {-60, 0}, {-100, 0}, {-140, 1}}, 1},
        {"a flick past the first page", 0, steady(40, 3), 0},
        {"a flick past the last page", 2, steady(-40, 3), 2},
    };
    for (const Case& each : cases) {
        pager->GoToPage(each.from, false);
        Press(middle);
        for (const Move move : each.moves) {
            QTest::mouseMove(&application->Window(), At(middle + QPointF(move.x, 0)), 16);
            for (int i = 0; i < move.frames; ++i)
                Frame();
        }
        // Releases at the last move's point, so the helper's own move adds no travel.
        Release(middle + QPointF(each.moves.back().x, 0));
        driver->Wait(0.5);
        EXPECT_EQ(pager->CurrentPage(), each.page) << each.what;
        // The offset must be an exact multiple of the width, so a pager left between two pages
        // fails even if its page number is right.
        EXPECT_DOUBLE_EQ(pager->contentX(), each.page * pager->width()) << each.what;
    }
}

TEST_F(GestureTest, APagerCaughtInItsGlideOrMadeWiderRestsOnAWholePage)
{
    auto* pager = qobject_cast<engine::SnapPager*>(driver->Find("pager"));
    const QPointF middle = MiddleOf("pager");
    // A flick turns to the second page; a slow drag that catches it in its glide turns no further.
    Press(middle);
    for (int i = 1; i <= 3; ++i)
        MoveTo(middle + QPointF(-40 * i, 0));
    Release(middle + QPointF(-120, 0));
    // Only one frame after the release, so the next press catches the pager while it still glides.
    Frame();
    Press(middle);
    for (int i = 1; i <= 8; ++i)
        MoveTo(middle + QPointF(-4 * i, 0));
    // The second drag covers just 32 units in eight slow moves, so neither its speed nor its
    // travel turns a page.
    Release(middle + QPointF(-32, 0));
    driver->Wait(0.5);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_DOUBLE_EQ(pager->contentX(), pager->width());

    // Made wider, as a wider window makes it, the pager still shows the one page whole.
    pager->setWidth(pager->width() * 1.5);
    driver->Wait(0.5);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_DOUBLE_EQ(pager->contentX(), pager->width());
}

TEST_F(GestureTest, TheBusyOverlayEndsADragAndAReleaseUnderItLeavesNothingStuck)
{
    Press({0, 0});
    MoveTo({0, -60});
    ASSERT_TRUE(lastDrag.isDragging);
    // The overlay appears with the finger still down, and the next frame must report the end of
    // the drag without waiting for the release.
    shell.isLoadingShowing = true;
    Frame();
    EXPECT_FALSE(lastDrag.isDragging);
    // This release happens under the overlay. It must neither count as a swipe nor leave the
    // manager believing that a finger is down.
    Release({0, -200});
    shell.isLoadingShowing = false;
    Frame();
    EXPECT_FALSE(manager->IsDragging());
    EXPECT_TRUE(swipes.empty());

    // The count starts again, so the single drag expected below can only come from the new press.
    drags = 0;
    Press({0, 0});
    MoveTo({0, 60});
    EXPECT_EQ(drags, 1);
}

} // namespace
