/*
 * Drives a list that makes rows only for items near the view and refills them as it scrolls. Tests
 * hand it shared strings and a row template, let frames pass so that it fills in batches, then
 * scroll, tap or call it directly. They read the result from the pool of rows and from each
 * TextRow, which records the item and index it was last bound to. A row can be spare and still
 * carry an old index, so a row counts as in use only when the list returns it for that index.
 */
#include "FakeDevice.h"
#include "TextRow.h"
#include "UiTest.h"

#include "ui/buttons/NimbButtonHandler.h"

#include "ui/gestures/GestureData.h"
#include "ui/list/DynamicScroll.h"
#include "ui/list/EmptyStateScreen.h"

#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace {

using trelm::DynamicScroll;
using Items = std::vector<std::shared_ptr<QString>>;

const engine::Template kRow(":/Trelm/UiTests/ui/list/Row.qml");
const engine::Template kButtonRow(":/Trelm/UiTests/ui/list/ButtonRow.qml");
const engine::Template kCell(":/Trelm/UiTests/ui/list/Cell.qml");

// Makes items labelled from the given number on: Numbered(5, 201) gives "Item 201" to "Item 205".
// Labels count from one while the list's indices count from zero, so with the default start index
// 4 holds "Item 5".
Items Numbered(int count, int from = 1)
{
    Items items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_shared<QString>(QString("Item %1").arg(from + i)));
    return items;
}

class DynamicScrollTest : public UiTest {
protected:
    // Hides the base class's Open: it adds the folder and returns the list inside the scene. The
    // scene itself stays reachable as root, which the tests that open several scenes destroy
    // between passes.
    DynamicScroll* Open(const QString& scene)
    {
        return UiTest::Open("list/" + scene)->findChild<DynamicScroll*>("list");
    }

    /// Rows bound to the list's items; those near the view but out of it are hidden and count.
    int Shown(DynamicScroll* list) const
    {
        int count = 0;
        for (int i = 0; i < list->Count(); ++i) {
            const auto* row = static_cast<TextRow*>(list->TupleAt(i));
            // TupleAt gives null for an item that has no row at present. The index is compared as
            // well, so a row still bound to another item is not counted.
            count += row && row->boundIndex == i;
        }
        return count;
    }
};

TEST_F(DynamicScrollTest, FillsTenRowsAFrameAfterTheFirstAndOnlyThoseNearTheView)
{
    DynamicScroll* list = Open("ListScene.qml");
    int initialized = 0;
    list->InitializeScroll<TextRow>(Numbered(40), kRow, [&] { ++initialized; });

    // The first reading is taken before a frame has run and expects the one row made within the
    // call itself.
    std::vector<int> shown{Shown(list)};
    // The limit of ten readings ends the loop if the fill never reports its end.
    while (initialized == 0 && shown.size() < 10) {
        Frame();
        shown.push_back(Shown(list));
    }
    const int near = shown.back();
    // One row from the call and ten from the next frame make 11. More than that means the fill
    // needed at least two frames, so the batch size is really tested below.
    ASSERT_GT(near, 11);
    EXPECT_LT(near, 40) << "no row for an item far from the view";
    for (size_t frame = 0; frame < shown.size(); ++frame)
        EXPECT_EQ(shown[frame], std::min(1 + 10 * int(frame), near)) << "frame " << frame;
    // The callback runs once for the whole fill, not once per batch.
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(int(list->Pool().size()), near);
    // Only the rows in view are drawn.
    const auto drawn = std::ranges::count_if(list->Pool(), [](auto* tuple) { return tuple->isVisible(); });
    EXPECT_LT(drawn, near);
    EXPECT_GT(drawn, 10);
    driver->Expect("\"Item 1\"");
    // Object names count from one, so index 4 is "Row_5".
    EXPECT_EQ(list->TupleAt(4)->objectName(), "Row_5");
    ShotBoth("list");
}

TEST_F(DynamicScrollTest, RowsLeavingTheViewAreRefilledWithThoseComingIntoIt)
{
    DynamicScroll* list = Open("ListScene.qml");
    list->InitializeScroll<TextRow>(Numbered(100), kRow);
    driver->Settle();
    const size_t made = list->Pool().size();
    // A row out of view is also out of the scene, which would otherwise walk it on every scrolled frame.
    const auto isInScene = [](QQuickItem* row) { return row && row->isVisible() && row->parentItem() != nullptr; };
    const auto isOutOfScene = [](QQuickItem* row) { return !row->isVisible() && row->parentItem() == nullptr; };
    // This pointer is kept across the scroll to see which item the same row object serves
    // afterwards.
    auto* first = static_cast<TextRow*>(list->TupleAt(0));
    // The last item is far below the view and has no row yet.
    EXPECT_EQ(list->TupleAt(99), nullptr);

    driver->Drag("listScroll", 0, -30000);
    driver->Settle();
    driver->Expect("\"Item 100\"");
    EXPECT_TRUE(isInScene(list->TupleAt(99)));
    EXPECT_EQ(list->TupleAt(0), nullptr);
    // Away from the top the margin lies at both ends.
    EXPECT_LE(list->Pool().size(), made + 2) << "the rows are refilled, not made anew";
    EXPECT_GT(first->boundIndex, 80) << "the first row now shows an item at the end";
    // Checks that text and index were refilled together: a row bound to index 95 must hold "Item
    // 96".
    EXPECT_EQ(*first->item, QString("Item %1").arg(first->boundIndex + 1));
    for (auto* row : list->Pool()) {
        const int index = static_cast<TextRow*>(row)->boundIndex;
        // The pool holds spare rows too. A spare one still carries the index it last served, for
        // which the list now returns another row or none.
        if (list->TupleAt(index) != row) {
            EXPECT_TRUE(isOutOfScene(row)) << "a spare row leaves the content";
        }
    }

    driver->Wheel("listScroll", -40000);
    driver->Settle();
    driver->Expect("\"Item 1\"");
    EXPECT_TRUE(isInScene(list->TupleAt(0)));
    // A row that had left the scene must go back under the same parent as its neighbours, or it
    // would be placed and clipped apart from them.
    EXPECT_EQ(list->TupleAt(0)->parentItem(), list->TupleAt(1)->parentItem());
    EXPECT_EQ(static_cast<TextRow*>(list->TupleAt(2))->boundIndex, 2);
}

TEST_F(DynamicScrollTest, AListScrolledAwayWhileItFillsFillsWhereItIs)
{
    DynamicScroll* list = Open("ListScene.qml");
    int initialized = 0;
    list->InitializeScroll<TextRow>(Numbered(500), kRow, [&] { ++initialized; });
    // Scrolls before the first frame has run, so just the row made within the call can belong to
    // the top of the list.
    list->scrollRect()->setContentY(50000);
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(list->TupleAt(0), nullptr);
    // Works out the row cut by the top edge from the padding of 42, the row height of 144 and the
    // gap. With a gap of 16 it would be 49958 / 160, so index 312. The next row, index 313, starts
    // inside the view and is labelled "Item 314", hence the top + 2 below.
    const int top = int((50000 - 42) / (144 + list->property("tupleSpacing").toDouble()));
    driver->Expect(QString("\"Item %1\"").arg(top + 2));
}

TEST_F(DynamicScrollTest, RowsAreReusedByIndexAcrossFillsAndPages)
{
    DynamicScroll* list = Open("ListScene.qml");
    list->InitializeScroll<TextRow>(Numbered(30), kRow);
    driver->Settle();
    // A copy of the pool's pointers, so the comparisons below show that the same row objects are
    // kept in the same order.
    const std::vector<trelm::DynamicScrollTupleBase*> made = list->Pool();

    const Items twelve = Numbered(12, 101);
    list->InitializeScroll<TextRow>(twelve, kRow);
    driver->Settle();
    EXPECT_EQ(list->Pool(), made);
    EXPECT_EQ(Shown(list), 12);
    auto* fifth = static_cast<TextRow*>(list->TupleAt(4));
    EXPECT_EQ(fifth, made[4]) << "each row serves the index it served";
    // Comparing shared pointers compares addresses, so an equal text in another string would not
    // pass.
    EXPECT_EQ(fifth->item, twelve[4]) << "the row holds the caller's item, not a copy";
    EXPECT_EQ(fifth->boundIndex, 4);

    // A page appended to the shorter list takes the spare rows; the pool does not grow.
    list->AddDataRange<TextRow>(Numbered(5, 201));
    driver->Settle();
    EXPECT_EQ(list->Pool(), made);
    // 12 and 5 make 17 items, but no more of them can show than there are rows in the pool.
    EXPECT_EQ(Shown(list), std::min(17, int(made.size())));
    // The appended page starts right after the twelve items, at index 12.
    EXPECT_EQ(*static_cast<TextRow*>(list->TupleAt(12))->item, "Item 201");
}

TEST_F(DynamicScrollTest, AGridIsSizedByItsOwnColumnCountAndItsEndIsReachable)
{
    // The expected rows are the items divided by the columns, rounded up: 7 in 3 columns make 3
    // rows, 7 in 2 make 4, and 40 in 2 make 20.
    struct Case {
        int columns;
        int items;
        int rows;
    };
    for (const Case& each : {Case{3, 7, 3}, Case{2, 7, 4}, Case{2, 40, 20}}) {
        SCOPED_TRACE(each.columns);
        DynamicScroll* list = Open("GridScene.qml");
        // The column count is set before the fill, so rows are placed and the content is sized
        // with it from the start.
        list->setProperty("columnCount", each.columns);
        list->InitializeScroll<TextRow>(Numbered(each.items), kCell);
        driver->Settle();
        const double spacing = list->property("tupleSpacing").toDouble();
        // The rows, their gaps and padding: the go-to-top button has a band of its own below the view.
        const double extent = each.rows * 420 + (each.rows - 1) * spacing + 2 * 42;
        // Content shorter than the list is stretched to the list's height, so the larger of the
        // two is expected.
        EXPECT_DOUBLE_EQ(list->Content()->height(), std::max(extent, list->height()));

        driver->Drag("listScroll", 0, -20000);
        driver->Settle();
        driver->Expect(QString("\"Item %1\"").arg(each.items));
        if (each.items == 40)
            ShotBoth("grid-end");
        // Each pass opens a scene of its own, so this one is taken down first; otherwise the
        // driver could find the old list under the same name.
        engine::Destroy(root);
        driver->Settle();
    }
}

TEST_F(DynamicScrollTest, OverscrollingAsksForOnePageUntilItIsAppended)
{
    DynamicScroll* list = Open("ListScene.qml");
    list->setProperty("overScrollThreshold", 0.02);
    int pages = 0;
    list->onLastIndexReached.Add(list, [&] { ++pages; });
    list->InitializeScroll<TextRow>(Numbered(20), kRow);
    driver->Settle();

    driver->Drag("listScroll", 0, -6000);
    // The second pull past the end comes while the first request is still unanswered and must not
    // ask again.
    driver->Drag("listScroll", 0, -6000);
    driver->Settle();
    EXPECT_EQ(pages, 1);

    // Appending the page answers the request, and the next pull past the new end may ask once
    // more.
    list->AddDataRange<TextRow>(Numbered(20, 21));
    driver->Settle();
    driver->Drag("listScroll", 0, -8000);
    driver->Settle();
    EXPECT_EQ(pages, 2);
    driver->Expect("\"Item 40\"");
}

TEST_F(DynamicScrollTest, AStraightPullReloadsOnce)
{
    DynamicScroll* list = Open("ListScene.qml");
    int reloads = 0;
    list->onUpRefresh.Add(list, [&] { ++reloads; });
    list->InitializeScroll<TextRow>(Numbered(20), kRow);
    driver->Settle();

    driver->Drag("listScroll", 0, 700);
    // The swipe that the gesture tracker sees for the same pull finds the refresh already done.
    list->OnSwipeHandler({.direction = trelm::SwipeDirection::Down});
    driver->Settle();
    EXPECT_EQ(reloads, 1);

    // The count is still 1 from the long pull, so this shows that 60 adds nothing.
    driver->Drag("listScroll", 0, 60);
    driver->Settle();
    EXPECT_EQ(reloads, 1) << "a short pull is no reload";
}

TEST_F(DynamicScrollTest, ADownSwipeReloadsOnlyBeyondTheThreshold)
{
    // A negative contentY means that the list is pulled below its top. The threshold lies between
    // 50 and 150: at -150 the swipe reloads and leaves the position alone, at -50 it only puts the
    // list back to 0.
    struct Case {
        double contentY;
        int reloads;
        bool isReset;
    };
    for (const Case& each : {Case{-150, 1, false}, Case{-50, 0, true}}) {
        SCOPED_TRACE(each.contentY);
        DynamicScroll* list = Open("ListScene.qml");
        int reloads = 0;
        list->onUpRefresh.Add(list, [&] { ++reloads; });
        list->InitializeScroll<TextRow>(Numbered(20), kRow);
        driver->Settle();
        list->scrollRect()->setContentY(-150); // a scroll event saw the list past its top
        // In the second case the list had been at -150 but is at -50 when the swipe comes, so the
        // position at the swipe decides and not the furthest one.
        list->scrollRect()->setContentY(each.contentY);
        list->OnSwipeHandler({.direction = trelm::SwipeDirection::Down});
        EXPECT_EQ(reloads, each.reloads);
        EXPECT_EQ(list->scrollRect()->contentY() == 0, each.isReset);
        engine::Destroy(root);
        driver->Settle();
    }
}

TEST_F(DynamicScrollTest, AnEmptyListFillsTheViewAndShowsItsEmptyState)
{
    DynamicScroll* list = Open("ListScene.qml");
    int initialized = 0;
    list->InitializeScroll<TextRow>(Numbered(4), kRow);
    driver->Settle();
    list->InitializeScroll<TextRow>({}, kRow, [&] { ++initialized; });
    // No frame runs between the call and this check, unlike a fill with items, which reports its
    // end some frames later.
    EXPECT_EQ(initialized, 1) << "an empty fill completes within the call";
    // The four rows of the earlier fill must no longer count as bound to an item.
    EXPECT_EQ(Shown(list), 0);
    EXPECT_DOUBLE_EQ(list->Content()->height(), list->scrollRect()->height());

    auto* empty = root->findChild<trelm::EmptyStateScreen*>("empty");
    empty->SetEmptyState("L_NO_ITEMS");
    driver->Expect("\"Nothing here yet\"");
    ShotBoth("empty");
    // A text that is no known key is shown as it stands.
    empty->SetEmptyState("Nothing to trade");
    driver->Expect("\"Nothing to trade\"");
    EXPECT_TRUE(empty->isVisible());

    list->Clear(); // already empty: nothing to do, nothing to fail
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(DynamicScrollTest, TheGoToTopButtonShowsWhenScrolledDownAndTakesTheListBack)
{
    DynamicScroll* list = Open("ListScene.qml");
    bool reached = false;
    list->InitializeScroll<TextRow>(Numbered(30), kRow);
    driver->Settle();
    EXPECT_FALSE(driver->Shows("listGoToTop"));
    driver->Drag("listScroll", 0, -1500);
    driver->Settle();
    ShotBoth("scrolled");
    driver->Tap("listGoToTop");
    driver->Settle();
    driver->Expect("\"Item 1\"");
    // The list is already at the top here; the callback must still run, or a caller waiting for it
    // would hang.
    list->ScrollToTop([&] { reached = true; });
    driver->Wait(0.4);
    EXPECT_TRUE(reached);
    EXPECT_FALSE(driver->Shows("listGoToTop"));
}

TEST_F(DynamicScrollTest, ARowsSelectionIsATapUnderTheAppWideLock)
{
    // Beside the row's own button too: the rest of the row is still its selection.
    const auto device = FakeDevice::Install();
    DynamicScroll* list = Open("ListScene.qml");
    list->InitializeScroll<TextRow>(Numbered(5), kButtonRow);
    driver->Settle();
    auto* row = static_cast<TextRow*>(list->TupleAt(1));
    const LogLines log;
    // The lock is held app-wide and not per row, so a holder outside the list is enough to block
    // the tap.
    trelm::NimbButtonHandler::ForceAcquireGlobalLock("a button elsewhere");
    driver->Tap("\"Item 2\"");
    EXPECT_EQ(row->selections, 0) << "another control holds the lock";
    EXPECT_TRUE(log.Has("NimbButtonHandler OnClick BLOCKED (multi-touch): " + row->objectName()));
    // The lock is given back before the second tap, which shows that nothing else was blocking the
    // row.
    trelm::NimbButtonHandler::ForceReleaseGlobalLock();
    driver->Tap("\"Item 2\"");
    EXPECT_EQ(row->selections, 1);
    EXPECT_TRUE(log.Has("NimbButtonHandler OnClick: " + row->objectName()));
    EXPECT_EQ(device->haptics, std::vector{engine::Device::Haptic::Click});
    EXPECT_TRUE(log.Has("Haptic Feedback Requested: AndroidType Click iOSType: Tick")) << "the ordinary feel of a tap";
}

TEST_F(DynamicScrollTest, ARowWhoseSelectionFailsIsLoggedAndKeepsNoLock)
{
    DynamicScroll* list = Open("ListScene.qml");
    list->InitializeScroll<TextRow>(Numbered(5), kRow);
    driver->Settle();
    auto* row = static_cast<TextRow*>(list->TupleAt(1));
    // TextRow throws this text from OnSelected after it has counted the selection, so the failed
    // tap counts as well.
    row->failure = "no league for this row";
    const LogLines log;
    driver->Tap("\"Item 2\"");
    EXPECT_TRUE(log.Has("Error in NimbButtonHandler OnClick: no league for this row"));
    // Gives the lock the time to lapse that it has after a successful tap.
    driver->Wait(0.3);
    EXPECT_FALSE(trelm::NimbButtonHandler::IsInputLocked());
    row->failure.clear();
    driver->Tap("\"Item 2\"");
    // One failed and one successful selection: the error did not stop later taps.
    EXPECT_EQ(row->selections, 2);
}

TEST_F(DynamicScrollTest, ATapOnARowsOwnButtonIsThatButtonsAlone)
{
    const auto device = FakeDevice::Install();
    DynamicScroll* list = Open("ListScene.qml");
    list->InitializeScroll<TextRow>(Numbered(5), kButtonRow);
    driver->Settle();
    auto* row = static_cast<TextRow*>(list->TupleAt(1));
    // Reaches the button in the second row, the one that TupleAt(1) returned.
    driver->Tap("rowButton[2]");
    EXPECT_EQ(row->property("buttonTaps").toInt(), 1);
    EXPECT_EQ(row->selections, 0) << "the tap is not the row's selection as well";
    EXPECT_EQ(device->haptics, std::vector{engine::Device::Haptic::Click}) << "the basic feel of a tap";
}

TEST_F(DynamicScrollTest, AtTheEndTheGoToTopButtonCoversNoneOfTheLastRow)
{
    DynamicScroll* list = Open("ListScene.qml");
    list->InitializeScroll<TextRow>(Numbered(30), kRow);
    driver->Settle();
    driver->Drag("listScroll", 0, -40000);
    driver->Settle();
    driver->Wait(1);
    ASSERT_TRUE(driver->Shows("listGoToTop"));
    const QQuickItem* last = list->TupleAt(29);
    ASSERT_NE(last, nullptr);
    // Row and button have different parents, so both are mapped to the scene before their edges
    // are compared.
    const QRectF row = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    const QQuickItem* button = driver->Find("listGoToTop");
    const QRectF top = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    EXPECT_LE(row.bottom(), top.top());
}

TEST_F(DynamicScrollTest, TheArrangementSpreadsASingleRowAboutTheCentre)
{
    DynamicScroll* list = Open("GridScene.qml");
    list->InitializeScroll<TextRow>(Numbered(2), kCell, {}, true, true);
    driver->Wait(0.3);
    // Gives a card's offset from the middle of the content with y turned round, so that up is
    // positive. A card whose centre lies 10 below the middle gives -10.
    const auto centreOffset = [list](QQuickItem* card) {
        const QPointF centre = card->position() + QPointF(card->width(), card->height()) / 2;
        return QPointF(centre.x() - list->Content()->width() / 2, list->Content()->height() / 2 - centre.y());
    };
    EXPECT_EQ(centreOffset(list->Pool()[0]), centreOffset(list->Pool()[1])) << "stacked before the spread";

    driver->Wait(1.5);
    // Two cards lie half a card and half a gap to each side. With a gap of 20 that is 160, which
    // puts their centres 320 apart: one card of 300 and the gap.
    const double step = (300 + list->property("columnSpacing").toDouble()) / 2;
    EXPECT_EQ(centreOffset(list->Pool()[0]), QPointF(-step, 0));
    EXPECT_EQ(centreOffset(list->Pool()[1]), QPointF(step, 0));
    ShotBoth("arranged");

    list->RemoveCard(list->Pool()[0]);
    // Once the first card is gone the other takes its place at the front of the pool. It is
    // centred within the call, as no wait comes between.
    EXPECT_EQ(centreOffset(list->Pool()[0]), QPointF(0, 0)) << "the one card left is centred";
}

TEST_F(DynamicScrollTest, MovingToAnElementBringsItIntoViewAndFocusesIt)
{
    DynamicScroll* list = Open("ListScene.qml");
    list->InitializeScroll<TextRow>(Numbered(30), kRow);
    driver->Settle();
    // With 30 items the last valid index is 29.
    list->MoveToElement(30); // past the end: nothing
    list->MoveToElement(-1);
    driver->Wait(0.6);
    EXPECT_EQ(list->scrollRect()->contentY(), 0);

    list->MoveToElement(12);
    driver->Wait(0.6);
    driver->Expect("\"Item 13\"");
    EXPECT_EQ(static_cast<TextRow*>(list->TupleAt(12))->focuses, 1);
    EXPECT_FALSE(driver->Shows("\"Item 1\""));
}

TEST_F(DynamicScrollTest, RemovingAnItemShrinksTheContentAfterTheFrame)
{
    DynamicScroll* list = Open("ListScene.qml");
    Items items = Numbered(30);
    list->InitializeScroll<TextRow>(items, kRow);
    driver->Settle();
    const double before = list->Content()->height();
    // The caller shortens its own list first and then passes it along with the index the item used
    // to have.
    items.erase(items.begin() + 4);
    list->RemoveDataAt<TextRow>(4, items);
    EXPECT_EQ(list->Count(), 29);
    EXPECT_EQ(list->Content()->height(), before) << "resized at the frame's end";
    Frame();
    // One row of 144 and one gap are gone.
    EXPECT_DOUBLE_EQ(list->Content()->height(), before - 144 - list->property("tupleSpacing").toDouble());
}

} // namespace
