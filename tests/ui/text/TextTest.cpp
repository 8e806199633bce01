/*
 * Checks texts in a QML scene: a marquee that scrolls an overflowing label, a label that copies
 * its text when held, and items whose width or place depends on a label. Positions are read at
 * chosen moments of an animation, with driver->Wait letting the time pass. Presses go to the
 * window as mouse events, and the fake device keeps the clipboard and a count of copies to compare
 * with.
 */
#include "FakeDevice.h"
#include "UiTest.h"

#include "ui/text/RectTargetWidth.h"
#include "ui/text/TextAutoScroller.h"

#include <QFontMetricsF>
#include <QQuickWindow>
#include <QTest>

namespace {

using trelm::TextAutoScroller;

class TextTest : public UiTest {
protected:
    TextTest()
    {
        Open("text/TextScene.qml");
        marquee = root->findChild<TextAutoScroller*>("marquee");
        name = root->findChild<engine::Label*>("longName");
        window = root->findChild<QQuickItem*>("marqueeWindow");
    }

    // Presses the middle of the item and keeps the button down for the given time. The point is
    // worked out once, so the release lands where the press did.
    void Hold(const QString& target, double seconds)
    {
        QQuickItem* item = root->findChild<QQuickItem*>(target);
        const QPoint at = item->mapToScene(item->boundingRect().center()).toPoint();
        QTest::mousePress(&application->Window(), Qt::LeftButton, {}, at);
        driver->Wait(seconds);
        QTest::mouseRelease(&application->Window(), Qt::LeftButton, {}, at);
        Frame();
    }

    // Members are initialised before the constructor's body, so the fake device is installed by
    // the time the scene opens.
    FakeDevice::Handle device = FakeDevice::Install();
    TextAutoScroller* marquee = nullptr;
    engine::Label* name = nullptr;
    QQuickItem* window = nullptr;
};

TEST_F(TextTest, AMarqueeGlidesToTheEndAndRestsThereSlowerWhenLittleIsHidden)
{
    const double overflow = name->implicitWidth() - window->width();
    marquee->AutoScroll(true);
    // The glide covers 400 units a second: an overflow of 200 takes 0.5 s.
    EXPECT_DOUBLE_EQ(marquee->Duration(), overflow / 400);
    EXPECT_EQ(marquee->Pause(), 1);
    // Half a second after the glide ends the text is midway through its pause of 1 s, still at the
    // far end.
    driver->Wait(marquee->Duration() + 0.5);
    EXPECT_NEAR(marquee->XOffset(), -overflow, 0.5);
    EXPECT_NEAR(name->x(), -overflow, 0.5);
    // The other half of the pause, the glide back and a small margin bring the text to its start
    // again.
    driver->Wait(0.5 + marquee->Duration() + 0.1);
    EXPECT_NEAR(marquee->XOffset(), 0, 0.5);

    // Three characters hidden.
    const QFontMetricsF metrics(name->font());
    // The overflow becomes the width of "vist" less 1, so the fourth character still shows in part
    // and does not count as hidden.
    window->setWidth(name->implicitWidth() - metrics.horizontalAdvance("vist") + 1);
    marquee->AutoScroll(true);
    // With so little hidden the glide takes three times as long: an overflow of 40 needs 0.3 s
    // instead of 0.1 s. The pause doubles as well.
    EXPECT_DOUBLE_EQ(marquee->Duration(), 3 * (name->implicitWidth() - window->width()) / 400);
    EXPECT_EQ(marquee->Pause(), 2);

    // Switching off puts the text back at its start, and the wait shows that no leftover animation
    // moves it again.
    marquee->AutoScroll(false);
    driver->Wait(1);
    EXPECT_EQ(marquee->XOffset(), 0);
}

TEST_F(TextTest, ATextThatFitsStaysPut)
{
    window->setWidth(name->implicitWidth() + 10);
    marquee->AutoScroll(true);
    driver->Wait(2);
    EXPECT_EQ(marquee->XOffset(), 0);
    EXPECT_EQ(name->x(), 0);
}

TEST_F(TextTest, AScrollingLabelLetsTapsThroughToItsButtonUnlessToldToTakeThem)
{
    QQuickItem* button = driver->Find("postButton");
    auto* label = root->findChild<engine::Label*>("postLabel");
    root->findChild<TextAutoScroller*>("postMarquee")->AutoScroll(true);
    driver->Wait(0.3); // the label is on its way along
    EXPECT_EQ(label->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_FALSE(driver->Controls().contains(label)) << "nothing of the label is a control of its own";
    const QPoint onLabel = label->mapToScene(label->boundingRect().center()).toPoint();
    // The click goes to the window at the label's own place, so Qt's delivery decides who receives
    // it. An item that accepts no mouse buttons is passed over, and the button beneath counts the
    // tap.
    QTest::mouseClick(&application->Window(), Qt::LeftButton, {}, onLabel);
    Frame();
    EXPECT_EQ(button->property("taps").toInt(), 1);

    auto* held = root->findChild<engine::Label*>("heldLabel");
    EXPECT_TRUE(held->acceptedMouseButtons() & Qt::LeftButton) << "a marquee told to take taps takes them";
}

TEST_F(TextTest, AHeldTextIsCopiedOnceAndAShortPressCopiesNothing)
{
    Hold("gamertag", 0.5);
    EXPECT_TRUE(device->clipboard.isEmpty());

    Hold("gamertag", 1.1);
    EXPECT_EQ(device->clipboard, "QuietHarbor_88");
    driver->Expect("\"Copied to clipboard QuietHarbor_88\"");
    // A hold of 5 s adds one copy, not one for each further second: one from the hold before and
    // one from this make 2.
    Hold("gamertag", 5);
    EXPECT_EQ(device->copies, 2);

    device->clipboard.clear();
    auto* gamertag = root->findChild<engine::Label*>("gamertag");
    gamertag->setWidth(300); // still there to press
    gamertag->SetText({});
    // An empty text is not copied even after a long hold, so the count stays at 2.
    Hold("gamertag", 2);
    EXPECT_TRUE(device->clipboard.isEmpty());
    EXPECT_EQ(device->copies, 2);
}

TEST_F(TextTest, WidthsAndPlacesFollowTheirTexts)
{
    auto* pillText = root->findChild<engine::Label*>("pillText");
    QQuickItem* pill = driver->Find("pill");
    EXPECT_EQ(pill->width(), pillText->implicitWidth());
    pillText->SetText("Hall of Fame");
    EXPECT_EQ(pill->width(), pillText->implicitWidth());

    Frame();
    const auto* score = root->findChild<engine::Label*>("score");
    const QQuickItem* dot = root->findChild<QQuickItem*>("dot");
    const QPointF onScore = score->mapFromItem(dot, dot->boundingRect().center());
    // The dot belongs on the middle of the right-aligned text, not of the label: with a label 100
    // wide and a text of 40, that is x = 80.
    EXPECT_NEAR(onScore.x(), score->width() - score->contentWidth() / 2, 1);

    // A width step that follows its text while the text changes.
    auto step = trelm::NimbRectTransformTargetWidth::Register(pill, 1, pillText, 0);
    driver->Wait(0.5);
    // The text changes halfway through the step. The pill must end at the new text's width, not at
    // the one measured when the step was registered.
    pillText->SetText("Legend of the Harbour League");
    driver->Wait(0.6);
    EXPECT_NEAR(pill->width(), pillText->implicitWidth(), 0.5);
}

} // namespace
