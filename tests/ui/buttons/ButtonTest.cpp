/*
 * Tests the button handler through two buttons, sell and keep, whose listeners append to one list,
 * so both the fact and the order of their actions can be checked. A tap that is let through takes
 * a lock shared by all handlers, and until it ends other buttons are refused. Tests therefore wait
 * for the lock's duration between taps that should both act. The rest covers key records, log
 * lines, haptics, theme colours and a relay that passes its tap on.
 */
#include "FakeDevice.h"
#include "FakeShell.h"
#include "UiTest.h"

#include "ui/buttons/NimbButtonHandler.h"
#include "ui/theme/ColorModeSwitcher.h"

#include <QQuickWindow>
#include <QTest>

namespace {

using trelm::Haptic;
using trelm::NimbButtonHandler;

class ButtonTest : public UiTest {
protected:
    ButtonTest()
    {
        Open("buttons/ButtonScene.qml");
        sell = root->findChild<NimbButtonHandler*>("sellHandler");
        keep = root->findChild<NimbButtonHandler*>("keepHandler");
        sell->AddClickListener(root, [this] { acted << "sell"; });
        keep->AddClickListener(root, [this] { acted << "keep"; });
    }
    // The colour mode is switched through static calls, so without this reset the mode chosen in
    // one test would carry over into the next.
    ~ButtonTest() override { trelm::ColorModeSwitcher::Reset(); }

    /// Presses and lifts a pointer on each button before the next frame, as two fingers would.
    void TapInOneFrame(const QStringList& targets)
    {
        for (const QString& target : targets) {
            QQuickItem* item = driver->Find(target);
            const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            QTest::mousePress(&application->Window(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(&application->Window(), Qt::LeftButton, {}, at);
        }
        // The one frame comes after all the taps. A frame inside the loop would let time pass
        // between them, and they would no longer fall together.
        Frame();
    }

    FakeDevice::Handle device = FakeDevice::Install();
    FakeShell shell;
    LogLines log;
    NimbButtonHandler* sell = nullptr;
    NimbButtonHandler* keep = nullptr;
    QStringList acted;
};

TEST_F(ButtonTest, OfTwoButtonsTappedInOneFrameOnlyTheFirstActs)
{
    TapInOneFrame({"sellButton", "keepButton"});
    EXPECT_EQ(acted, QStringList{"sell"});
    EXPECT_EQ(shell.keys, QStringList{"sellButton"});
    // A refused tap leaves a log line but neither a key record nor an action.
    EXPECT_TRUE(log.Has("NimbButtonHandler OnClick BLOCKED (multi-touch): keepButton"));
    EXPECT_EQ(NimbButtonHandler::CurrentLockHolder(), sell);

    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    EXPECT_FALSE(NimbButtonHandler::IsInputLocked());
    driver->Tap("keepButton");
    EXPECT_EQ(acted, (QStringList{"sell", "keep"}));
}

TEST_F(ButtonTest, AScreenListeningToTheButtonItselfHearsOnlyTheTapsThatTheLockLetsThrough)
{
    // This listens on the inner button and not on its handler, so it would hear refused taps too
    // if the handler did not hold them back.
    keep->NimbButton()->onClick.Add(root, [this] { acted << "keep itself"; });
    TapInOneFrame({"sellButton", "keepButton"});
    EXPECT_EQ(acted, QStringList{"sell"});

    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    keep->NimbButton()->Click();
    keep->NimbButton()->Click(); // resting
    // The handler's own listener runs before the one on the button itself, and the second click
    // adds nothing.
    EXPECT_EQ(acted, (QStringList{"sell", "keep", "keep itself"}));
}

TEST_F(ButtonTest, ARetaggedButtonIsRecordedAndFoundByItsNewTagAlsoAfterItIsShownAgain)
{
    keep->SetButtonTag("exportRow_Schedule");
    // A tag set at run time must survive being hidden and shown, or the driver could not find the
    // button by it.
    keep->NimbButton()->setVisible(false);
    keep->NimbButton()->setVisible(true);
    driver->Tap("exportRow_Schedule");
    EXPECT_EQ(shell.keys, QStringList{"exportRow_Schedule"});
    EXPECT_TRUE(log.Has("NimbButtonHandler OnClick: exportRow_Schedule"));
}

TEST_F(ButtonTest, AButtonRestsAQuarterSecondAfterItsTap)
{
    sell->NimbButton()->Click();
    sell->NimbButton()->Click();
    // At 0.2 seconds the button still rests and the click is dropped. The dropped click does not
    // start the rest anew: 0.1 later, 0.3 after the first tap, the next one acts.
    application->Step(0.2);
    sell->NimbButton()->Click();
    EXPECT_EQ(acted, QStringList{"sell"});

    application->Step(0.1);
    EXPECT_FALSE(NimbButtonHandler::IsInputLocked());
    sell->NimbButton()->Click();
    EXPECT_EQ(acted, (QStringList{"sell", "sell"}));
}

TEST_F(ButtonTest, AButtonHiddenByItsOwnHandlerFreesTheLockAtOnce)
{
    // Runs after the fixture's listener, so \"sell\" is recorded before the button disappears.
    sell->AddClickListener(root, [this] { sell->NimbButton()->setVisible(false); });
    sell->NimbButton()->Click();
    Frame();
    EXPECT_FALSE(NimbButtonHandler::IsInputLocked());
    // Only one frame has passed and not the lock's duration, so this click acts because hiding the
    // button freed the lock.
    keep->NimbButton()->Click();
    EXPECT_EQ(acted, (QStringList{"sell", "keep"}));
}

TEST_F(ButtonTest, AFailingHandlerIsLoggedAndKeepsNoLock)
{
    // Added after the fixture's listener, so \"keep\" is already recorded when this one throws.
    keep->AddClickListener(root, [] { throw std::runtime_error("no card"); });
    keep->NimbButton()->Click();
    EXPECT_TRUE(log.Has("Error in NimbButtonHandler OnClick: no card"));
    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    sell->NimbButton()->Click();
    EXPECT_EQ(acted, (QStringList{"keep", "sell"}));

    // A screen listening to the button itself, tapped by a finger: its failure ends in the log too.
    sell->NimbButton()->onClick.Add(root, [] { throw std::runtime_error("no auction"); });
    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    driver->Tap("sellButton");
    EXPECT_TRUE(log.Has("Error in NimbButtonHandler OnClick: no auction"));
    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    EXPECT_FALSE(NimbButtonHandler::IsInputLocked());
}

TEST_F(ButtonTest, OnlyTheFirstHapticKindChoosesTheFeedback)
{
    // The first field alone decides what is felt: None with Click in the second gives nothing, and
    // Double_Click with Tick gives just the double click.
    struct Case {
        Haptic::HapticType android;
        Haptic::HapticType ios;
        bool hasPresets;
        std::vector<engine::Device::Haptic> felt;
    };
    using D = engine::Device::Haptic;
    using H = Haptic::HapticType;
    const Case cases[] = {
        {H::None, H::Click, true, {}},           {H::Click, H::None, true, {D::Click}},
        {H::Tick, H::None, true, {D::Tick}},     {H::Double_Click, H::Tick, true, {D::DoubleClick}},
        {H::Tick, H::None, false, {D::Vibrate}}, // no presets: the phone's own short buzz
    };
    for (const Case& each : cases) {
        device->haptics.clear();
        device->hasHaptics = each.hasPresets;
        keep->setProperty("androidHaptic", int(each.android));
        keep->setProperty("iosHaptic", int(each.ios));
        keep->NimbButton()->Click();
        EXPECT_EQ(device->haptics, each.felt) << engine::EnumName(each.android).toStdString();
        // Without this wait the next case's click would be refused and its list of haptics would
        // stay empty.
        driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    }
}

TEST_F(ButtonTest, AForcedLockHoldsEveryButtonUntilReleased)
{
    int acquired = 0;
    int released = 0;
    NimbButtonHandler::OnGlobalLockAcquired.Add(root, [&](const QString&) { ++acquired; });
    NimbButtonHandler::OnGlobalLockReleased.Add(root, [&] { ++released; });
    // No button is tapped to take this lock, and both buttons are refused while it is held.
    NimbButtonHandler::ForceAcquireGlobalLock("export");
    sell->NimbButton()->Click();
    keep->NimbButton()->Click();
    EXPECT_TRUE(acted.isEmpty());

    NimbButtonHandler::ForceReleaseGlobalLock();
    // The second release finds no lock held and raises no event, so the count stays at 1. The tap
    // right after it needs no wait.
    NimbButtonHandler::ForceReleaseGlobalLock();
    keep->NimbButton()->Click();
    EXPECT_EQ(acted, QStringList{"keep"});
    EXPECT_EQ(acquired, 1);
    EXPECT_EQ(released, 1); // an ordinary tap raises neither
}

TEST_F(ButtonTest, AThemedButtonFollowsTheColourModeAndKeepsItsHighlight)
{
    auto* label = sell->buttonText();
    auto* fill = sell->targetGraphic();
    ASSERT_TRUE(label && fill);
    trelm::ColorModeSwitcher::SwitchColorMode(trelm::EColorMode::Light);
    EXPECT_EQ(label->color(), QColor("#ffffff"));
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#1f5eff"));
    ShotBoth("buttons");

    sell->IsTextHighlightedColor(true);
    sell->IsImageHighlightedImage(true);
    // The highlight was set in the light mode. The switch must give the dark mode's highlight
    // colours and not its ordinary ones.
    trelm::ColorModeSwitcher::SwitchColorMode(trelm::EColorMode::Dark);
    EXPECT_EQ(label->color(), QColor("#ffd34d"));
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#ffffff"));
    EXPECT_EQ(sell->transition(), trelm::ButtonThemeSO::None); // a highlighted button shows no presses

    // Ending the highlight brings the ordinary colours of the dark mode now in force, not the
    // light ones shown before the highlight began.
    sell->IsTextHighlightedColor(false);
    sell->IsImageHighlightedImage(false);
    EXPECT_EQ(label->color(), QColor("#0b1220"));
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#4d8bff"));
    sell->SetButtonInteractable(false);
    EXPECT_EQ(label->color(), QColor("#4a5468"));
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#273044"));
}

TEST_F(ButtonTest, AStandInPassesItsTapToItsTargetOnly)
{
    // The relay has no target yet, so this tap does nothing and leaves the next one free to act.
    driver->Tap("relay");
    EXPECT_TRUE(acted.isEmpty());
    driver->Find("relay")->setProperty("targetButton", QVariant::fromValue(keep));
    driver->Tap("relay");
    EXPECT_EQ(acted, QStringList{"keep"});
    // The one key recorded is the target's tag, and the relay's own name does not appear for
    // either tap.
    EXPECT_EQ(shell.keys, QStringList{"keepButton"});
}

} // namespace
