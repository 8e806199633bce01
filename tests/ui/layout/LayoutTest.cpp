/*
 * Opens one scene of layout widgets on a fake device and checks their geometry, their animated
 * state and the pixels they draw. Tests change a widget through its own methods or through the
 * driver's drags, then wait for its animation or let the scene settle before they measure. Two of
 * them also take reference shots.
 */
#include "FakeDevice.h"
#include "UiTest.h"

#include "ui/layout/BottomSheet.h"
#include "ui/layout/CustomSlider.h"
#include "ui/layout/GradientHelper.h"
#include "ui/layout/RadialProgressMarker.h"

#include "engine/widgets/Picture.h"
#include "shell/utility/Utility.h"

#include <QImage>
#include <QQmlListReference>
#include <QQuickWindow>

namespace {

class LayoutTest : public UiTest {
protected:
    LayoutTest()
    {
        // The safe area is set before the scene opens, so the first layout already takes it into
        // account.
        device->safeArea = {0, 0, 0, 60};
        Open("layout/LayoutScene.qml");
    }

    FakeDevice::Handle device = FakeDevice::Install();
};

TEST_F(LayoutTest, ASquareInAWideRoomTakesTheFullHeight)
{
    const QQuickItem* badge = driver->Find("badge");
    EXPECT_EQ(badge->size(), QSizeF(300, 300)); // 800 free across, 300 high
}

TEST_F(LayoutTest, TheFooterRunsOnUnderTheHomeBar)
{
    EXPECT_EQ(driver->Find("footer")->y(), 1080);
}

TEST_F(LayoutTest, TheRingFillsToItsShareAndItsMarkerRidesTheRim)
{
    auto* ring = root->findChild<trelm::RadialProgressMarker*>("ring");
    QQuickItem* dot = ring->marker();
    // Maps the dot's centre into the ring's coordinates afresh on each call, so the same lambda
    // serves before and after the marker moves.
    const auto dotCentre = [&] { return ring->mapFromItem(dot, dot->boundingRect().center()); };
    const QPointF centre = ring->boundingRect().center();
    // Item coordinates grow downwards, so +160 in y is below the centre.
    EXPECT_NEAR(dotCentre().y() - centre.y(), 160, 1); // empty: at the bottom

    ring->SetProgress(1, 4);
    driver->Wait(0.6);
    EXPECT_DOUBLE_EQ(ring->FillAmount(), 0.25);
    EXPECT_NEAR(dotCentre().x() - centre.x(), -160, 1); // a quarter clockwise from the bottom: the left
    driver->Expect("\"1/4\"");
    ShotBoth("layout");

    ring->SetProgress(3, 0);
    driver->Wait(0.6);
    // A total of zero gives an empty ring instead of a division by zero, while the label still
    // shows both numbers as given.
    EXPECT_DOUBLE_EQ(ring->FillAmount(), 0);
    driver->Expect("\"3/0\"");
}

TEST_F(LayoutTest, ASlideCompletesOnlyAtTheEndAndOnlyFromItsThumb)
{
    auto* slider = root->findChild<trelm::CustomSlider*>("confirm");
    int completed = 0;
    slider->onDragComplete.Add(root, [&] { ++completed; });
    const double travel = slider->width() - slider->height(); // the thumb is as wide as the track is high
    driver->Drag("confirmThumb", travel * 0.5, 0);
    // Released halfway, the thumb goes back to the start, so the value is 0 and not 0.5.
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(completed, 0);

    // A press on the bare track takes nothing, however far it goes.
    driver->Drag("confirm", slider->width(), 0);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(completed, 0);

    // The thumb taken and carried its own travel reaches the end, though the pointer stops short of the edge.
    driver->Drag("confirmThumb", travel, 0);
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(slider->isEnabled()); // it stays at the end
}

TEST_F(LayoutTest, AClosedSheetIsOnlyHiddenAndSlidesInAgain)
{
    auto* sheet = root->findChild<trelm::BottomSheet*>("sheet");
    sheet->SetActive(true);
    driver->Wait(0.6);
    EXPECT_NEAR(sheet->property("sheetOffset").toDouble(), 0, 1);
    driver->Expect("sheetTitle");

    sheet->Off();
    driver->Wait(0.4);
    // The sheet is hidden but not destroyed, so the same pointer can open it again below.
    EXPECT_FALSE(sheet->isVisible());
    sheet->SetActive(true);
    driver->Wait(0.6);
    driver->Expect("sheetTitle");
}

/// How far from grey the most colourful pixel of the picture is.
int MostColour(driver::Driver& driver, const QString& path, const QQuickItem* item)
{
    // The shot goes through a file: the driver writes it to the path and the image is read back
    // from there.
    driver.Shot(path);
    const QImage shot(path);
    const QRectF area = item->mapRectToScene(item->boundingRect()).adjusted(4, 4, -4, -4); // edges blend
    // Turns scene units into pixels of the shot. A shot 1600 pixels wide of a scene 800 wide gives
    // 2, so a picture starting at x = 100 is read from pixel 200.
    const double scale = shot.width() / item->window()->contentItem()->width();
    int most = 0;
    for (int y = int(area.top() * scale); y < int(area.bottom() * scale); ++y)
        for (int x = int(area.left() * scale); x < int(area.right() * scale); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Both differences are zero only when red, green and blue are equal, so red against
            // blue needs no look of its own. A pixel of (200, 120, 90) counts max(80, 30) = 80.
            most = std::max({most, std::abs(pixel.red() - pixel.green()), std::abs(pixel.green() - pixel.blue())});
        }
    return most;
}

TEST_F(LayoutTest, AGreyedPictureIsDrawnInGreysAndComesBackInColour)
{
    QQuickItem* crest = driver->Find("crest");
    const QString path = folder->filePath("crest.png");
    // Proves that the picture has strong colour to begin with; without this the low reading below
    // could come from a picture that was grey anyway.
    EXPECT_GT(MostColour(*driver, path, crest), 100);

    crest->setVisible(false); // hidden pictures are greyed too
    trelm::Utility::SetSaturation(crest, false);
    crest->setVisible(true);
    driver->Settle();
    // Allows a difference of 2 for rounding in the drawing.
    EXPECT_LE(MostColour(*driver, path, crest), 2);

    trelm::Utility::SetSaturation(crest, true);
    driver->Settle();
    EXPECT_GT(MostColour(*driver, path, crest), 100);
}

TEST_F(LayoutTest, GridCellsShareTheWidthAndKeepTheirShapeAndABlendRunsWhereItIsPlaced)
{
    QQuickItem* grid = driver->Find("cards");
    QList<QQuickItem*> cards = grid->childItems();
    // The grid may have child items that are not cards, and these would upset the count and the
    // sizes.
    cards.removeIf([](const QQuickItem* item) { return item->objectName() != "card"; });
    ASSERT_EQ(cards.size(), 4);
    // 700 less two paddings of 30 and two gaps of 20, in three.
    for (const QQuickItem* card : cards) {
        EXPECT_DOUBLE_EQ(card->width(), 200);
        // Cells keep a shape of two to three: 200 wide makes 300 high.
        EXPECT_DOUBLE_EQ(card->height(), 300);
    }
    grid->setWidth(520);
    driver->Settle();
    // 520 less 60 of padding and 40 of gaps leaves 420, a third of which is 140.
    EXPECT_DOUBLE_EQ(cards.front()->width(), 140);

    QObject* gradient = trelm::GradientHelper::GradientOf(driver->Find("band"));
    // Stops the test here, as the gradient is dereferenced on the next line.
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->property("orientation").toInt(), int(Qt::Horizontal));
    QQmlListReference stops(gradient, "stops");
    ASSERT_EQ(stops.count(), 2);
    EXPECT_DOUBLE_EQ(stops.at(0)->property("position").toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(stops.at(1)->property("position").toDouble(), 0.75);
    ShotBoth("grid-and-band");
}

} // namespace
