/*
 * Drives the carousel through its own drag calls and through mouse events, then checks its scroll
 * position, target index, card focus counts and index-change signal. The fixture opens the scene
 * and collects the signalled indexes in a list. Each test calls Build, which hands over the cards
 * and steps a frame, before it looks at a card. A drag started with DragBy stays held until the
 * test ends it with OnEndDrag.
 */
#include "TextRow.h"
#include "UiTest.h"

#include "ui/arc/ArcScroller.h"

#include "engine/widgets/Button.h"

#include <QQuickWindow>
#include <QTest>

namespace {

using trelm::ArcScroller;

class ArcScrollerTest : public UiTest {
protected:
    ArcScrollerTest()
    {
        Open("arc/ArcScene.qml");
        arc = root->findChild<ArcScroller*>("arc");
        arc->OnIndexChanged.Add(root, [this](int index) { changes.push_back(index); });
    }

    void Build(const QStringList& names)
    {
        std::vector<std::shared_ptr<QString>> cards;
        for (const QString& name : names)
            cards.push_back(std::make_shared<QString>(name));
        arc->SetupItems(cards, engine::Template(":/Trelm/UiTests/ui/arc/ArcCard.qml"));
        Frame();
    }
    // Gives null when the item at that index is no TextRow. The index itself is not checked, so it
    // must lie within the cards last built.
    TextRow* Card(int index) const { return qobject_cast<TextRow*>(arc->Items()[index].data()); }

    /// A drag sideways by the canvas units given, held where it ends.
    void DragBy(double dx)
    {
        // The drag starts at zero, so the x of any later OnDrag in the same test is the total
        // travel from here and not a further step.
        arc->OnBeginDrag({0, 0});
        arc->OnDrag({dx, 0});
        Frame();
    }

    ArcScroller* arc = nullptr;
    std::vector<int> changes;
};

TEST_F(ArcScrollerTest, ADragFollowsTheFingerAndTheReleaseGlidesToTheNearestCard)
{
    Build({"Okafor", "Lindqvist", "Marchetti"});
    EXPECT_EQ(Card(0)->focuses, 1);
    // The scene scrolls one card per 160 units, so -240 gives 1.5. Further on, -330 would give
    // 2.06 and is held at the last card, and -100 gives 0.625, whose nearest card is 1.
    DragBy(-240);
    EXPECT_DOUBLE_EQ(arc->ScrollPosition(), 1.5);
    EXPECT_EQ(arc->TargetIndex(), 2); // the half goes to the even card
    EXPECT_EQ(Card(2)->focuses, 1);
    arc->OnDrag({-330, 0});
    EXPECT_DOUBLE_EQ(arc->ScrollPosition(), 2);
    arc->OnDrag({-100, 0});
    arc->OnEndDrag();
    driver->Wait(1);
    EXPECT_NEAR(arc->ScrollPosition(), 1, 0.01);
    EXPECT_EQ(Card(1)->focuses, 1); // the jump to 1.5 passed it by
    arc->Next();
    EXPECT_EQ(changes, std::vector{2}); // a drag moves the target quietly; a snap tells
    driver->Wait(1);
    ShotBoth("arc-scroller");
}

TEST_F(ArcScrollerTest, CardsShrinkAndFadeWithTheirDistance)
{
    Build({"Okafor", "Lindqvist", "Marchetti"});
    // Half a card of travel puts the first card at distance 0.5 and the third at 1.5.
    DragBy(-80);
    EXPECT_NEAR(Card(0)->scale(), 0.95, 0.01);
    EXPECT_NEAR(Card(0)->opacity(), 0.65, 0.01);
    EXPECT_NEAR(Card(2)->scale(), 0.7, 1e-9);
    EXPECT_NEAR(Card(0)->property("yRotation").toDouble(), 11, 0.2);
}

TEST_F(ArcScrollerTest, OneCardIgnoresDragsAndStaysFocused)
{
    Build({"Okafor"});
    // With several cards this would be a travel of 2.5 cards. With one, the position stays at
    // exactly 0 and the focus from the build is not given again.
    DragBy(-400);
    arc->OnEndDrag();
    EXPECT_EQ(arc->ScrollPosition(), 0);
    EXPECT_EQ(Card(0)->focuses, 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ArcScrollerTest, InStepModeADragStepsOnceAndOnlyPastItsDeadZone)
{
    arc->setProperty("continuousDrag", false);
    Build({"Okafor", "Lindqvist", "Marchetti"});
    DragBy(-7);
    arc->OnEndDrag();
    EXPECT_EQ(arc->TargetIndex(), 0);

    // At the first card a drag to the right has nowhere to go, yet it spends the step, so the move
    // to -200 in the same drag changes nothing.
    DragBy(50);
    arc->OnDrag({-200, 0}); // the drag has used its step
    arc->OnEndDrag();
    EXPECT_EQ(arc->TargetIndex(), 0);

    DragBy(-200);
    arc->OnDrag({-400, 0});
    arc->OnEndDrag();
    EXPECT_EQ(arc->TargetIndex(), 1);
}

TEST_F(ArcScrollerTest, APressOnACardThatMovesOnIsADragAndNoTap)
{
    Build({"Okafor", "Lindqvist", "Marchetti"});
    int taps = 0;
    auto* button = Card(0)->findChild<engine::Button*>("cardButton");
    button->onClick.Add(root, [&] { ++taps; });
    // A plain tap first shows that the button is wired, so the unchanged count at the end can only
    // come from the drag.
    driver->Tap("cardButton[3]");
    EXPECT_EQ(taps, 1);

    const QPoint at = button->mapToScene(button->boundingRect().center()).toPoint();
    QTest::mousePress(&application->Window(), Qt::LeftButton, {}, at);
    Frame();
    QTest::mouseMove(&application->Window(), at + QPoint(-4, 0), 16);
    Frame();
    QTest::mouseMove(&application->Window(), at + QPoint(-120, 0), 16);
    Frame();
    QTest::mouseRelease(&application->Window(), Qt::LeftButton, {}, at + QPoint(-120, 0), 16);
    Frame();
    EXPECT_EQ(taps, 1);
    EXPECT_GT(arc->TargetIndex(), 0);
}

TEST_F(ArcScrollerTest, AFingerRestingOnTheCarouselLetsItsGlideEnd)
{
    Build({"Okafor", "Lindqvist", "Marchetti"});
    arc->SnapToIndex(2);
    // Only one frame passes after the snap, so that the press lands while the glide is still under
    // way.
    Frame();
    const QPoint at = arc->mapToScene(QPointF(4, 4)).toPoint();
    QTest::mousePress(&application->Window(), Qt::LeftButton, {}, at);
    driver->Wait(1);
    EXPECT_NEAR(arc->ScrollPosition(), 2, 0.01) << "a press that does not move is no drag";
    QTest::mouseRelease(&application->Window(), Qt::LeftButton, {}, at);
    Frame();
    EXPECT_EQ(arc->TargetIndex(), 2);
}

TEST_F(ArcScrollerTest, ARebuildReplacesTheCardsAndStartsAtTheFirstQuietly)
{
    Build({"Okafor", "Lindqvist", "Marchetti"});
    arc->SnapToIndex(2, true);
    // The snap above reports its index, so the list is emptied to hold only what the rebuild
    // raises.
    changes.clear();
    // A QPointer turns null when its object is deleted, which shows that the old card was
    // destroyed and not just hidden or moved.
    QPointer<QQuickItem> old = arc->Items()[0];
    Build({"Haverford", "Nakamura"});
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(arc->Items().size(), 2);
    EXPECT_EQ(arc->ScrollPosition(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Card(0)->focuses, 1);
}

} // namespace
