/*
 * Runs the controls of one scene against a fake device and compares what was played and what was
 * logged. The fixture installs the device, starts the log and then opens the scene. The device's
 * list of effects grows through a test, so each expectation on it covers what has been played
 * since the test began.
 */
#include "FakeDevice.h"
#include "UiTest.h"

#include "ui/haptics/Haptic.h"

#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace {

using Felt = std::vector<engine::Device::Haptic>;

class HapticTest : public UiTest {
protected:
    HapticTest() { Open("haptics/HapticScene.qml"); }

    template <typename T>
    T* Control(const char* name) const
    {
        return root->findChild<T*>(name);
    }

    // Member initialisers run before the constructor's body, so the fake device is in place before
    // the scene opens.
    FakeDevice::Handle device = FakeDevice::Install();
    LogLines log;
};

TEST_F(HapticTest, ATogglePlaysOnEveryFlipUnlessItHasNoEffect)
{
    Control<engine::Toggle>("quiet")->SetIsOn(true);
    EXPECT_TRUE(device->haptics.empty());
    EXPECT_TRUE(log.lines.isEmpty());

    auto* sound = Control<engine::Toggle>("sound");
    sound->SetIsOn(true);
    sound->SetIsOn(false);
    EXPECT_EQ(device->haptics, (Felt{engine::Device::Haptic::Click, engine::Device::Haptic::Click}));
}

TEST_F(HapticTest, ASliderPlaysOncePerWholeStepItPasses)
{
    auto* weeks = Control<engine::Slider>("weeks");
    weeks->SetValue(0.4); // the first change after enabling always plays
    weeks->SetValue(0.6);
    weeks->SetValue(1.4);
    weeks->SetValue(2.5); // a half goes to the even step
    // By step, 0.4 gives 0 and plays as the first change, 0.6 gives 1, 1.4 stays at 1 and is
    // silent, and 2.5 gives 2: three ticks from four changes.
    EXPECT_EQ(device->haptics, Felt(3, engine::Device::Haptic::Tick));
    EXPECT_TRUE(log.Has("Haptic Feedback Requested: AndroidType Tick iOSType: Click"));

    // With no effect chosen a new step is still asked for, and only logged.
    root->findChild<QObject*>("weeksFeel")->setProperty("androidHaptic", 3);
    weeks->SetValue(4);
    EXPECT_EQ(device->haptics.size(), 3u);
    EXPECT_TRUE(log.Has("Haptic Feedback Requested: AndroidType None iOSType: Click"));
}

TEST_F(HapticTest, AFieldPlaysWhenChosenForTyping)
{
    driver->Tap("league");
    EXPECT_EQ(device->haptics, Felt{engine::Device::Haptic::DoubleClick});
}

TEST_F(HapticTest, WithTheMasterSwitchOffNothingPlaysAndTheRefusalIsLogged)
{
    trelm::Haptic::SetAllowed(false);
    trelm::Haptic::Click();
    // The switch is static and would outlast this test if left off.
    trelm::Haptic::SetAllowed(true);
    EXPECT_TRUE(device->haptics.empty());
    EXPECT_TRUE(log.Has("Haptic not allowed"));
    trelm::Haptic::Click();
    EXPECT_EQ(device->haptics, Felt{engine::Device::Haptic::Click});
}

} // namespace
