/*
 * Checks a list that reuses its cells: which indexes have a cell at a scroll position, what the
 * cells show, and how a pull past the start springs back. The list is moved by setting its
 * position or by mouse events, with a frame stepped before the result is read.
 */
#include "UiTest.h"

#include "ui/demo/CustomiOSRecyclerScroller.h"

#include "engine/widgets/Label.h"

#include <QQuickWindow>
#include <QTest>

namespace {

using trelm::CustomiOSRecyclerScroller;

class RecyclerTest : public UiTest {
protected:
    RecyclerTest()
    {
        Open("demo/RecyclerScene.qml");
        recycler = root->findChild<CustomiOSRecyclerScroller*>("recycler");
    }

    // Indexes count from 0 while the labels count from 1. The index must be an active one, since
    // the cell is used unchecked.
    QString LabelOf(int index) const { return recycler->CellOf(index)->findChild<engine::Label*>()->Text(); }
    QPoint ScreenPoint(double y) const { return recycler->mapToScene({500, y}).toPoint(); }

    CustomiOSRecyclerScroller* recycler = nullptr;
};

TEST_F(RecyclerTest, OnlyTheCellsInViewExistAndTheyAreReused)
{
    EXPECT_EQ(recycler->ActiveIndices(), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(LabelOf(0), "Item 1");
    EXPECT_EQ(LabelOf(4), "Item 5");

    // Index 10 comes first at 1000, so a cell takes 100 units.
    recycler->SetScrollPosition(1000);
    Frame();
    EXPECT_EQ(recycler->ActiveIndices(), (QList<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(LabelOf(12), "Item 13");
    EXPECT_EQ(recycler->PooledCount(), 0); // the five cells moved on, none made
    ShotBoth("recycler");
}

TEST_F(RecyclerTest, AReleaseWithoutMovementStopsAtOnceAndAnOvershootShrinksByATenth)
{
    const QPoint at = ScreenPoint(200);
    QTest::mousePress(&application->Window(), Qt::LeftButton, {}, at);
    Frame();
    // Pulled 100 units down past the start.
    const QPoint pulled = ScreenPoint(300);
    QTest::mouseMove(&application->Window(), pulled, 16);
    Frame();
    const double overshoot = recycler->ScrollPosition();
    EXPECT_NEAR(overshoot, -100, 2); // as near as whole pixels come
    QTest::mouseRelease(&application->Window(), Qt::LeftButton, {}, pulled, 16);
    EXPECT_EQ(recycler->Velocity(), QVector2D());
    Frame();
    // The first frame after the release keeps nine tenths of the overshoot, so about -100 becomes
    // about -90.
    EXPECT_DOUBLE_EQ(recycler->ScrollPosition(), overshoot * 0.9);
    driver->Wait(2);
    EXPECT_FALSE(recycler->IsCoasting());
    EXPECT_GE(recycler->ScrollPosition(), 0); // pulled back inside
}

} // namespace
