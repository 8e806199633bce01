/*
 * Checks when Update pumps the hub. An update that pumps makes one idle and one invokeCallbacks
 * call on the native side, which the spy counts by entry name; one that comes while the
 * application is paused or out of focus makes neither, unless the settings ask for it.
 */
#include "sdk/bridge/SdkLifeCycle.h"
#include "sdk/support/SdkTest.h"

namespace velk {
namespace {

/// Counts the pumps that reach the native side.
class LifeCycle : public testing::Test {
protected:
    LifeCycle()
    {
        native::control::SetSpy([this](std::string_view entry, std::span<const std::uint64_t>) {
            idles += entry == "velk_foundation_IHub_idle";
            invokes += entry == "velk_foundation_IHub_invokeCallbacks_0";
        });
    }

    // The spy holds this fixture's address, so it has to go before the counters do.
    ~LifeCycle() override { native::control::SetSpy({}); }

    int idles = 0;
    int invokes = 0;
};

TEST_F(LifeCycle, PumpsOnlyInTheForegroundUnlessToldOtherwise)
{
    SdkLifeCycle sdk({.clientIdAndroid = "trelm", .encryptionSeed = "seed", .clientIndex = 1});
    EXPECT_EQ(sdk.hub()->getConfig()->clientId, "trelm");
    EXPECT_EQ(sdk.hub()->getConfig()->clientIndex, 1u);
    // Of the four updates, the second falls in lost focus and the third in a pause, which leaves
    // two pumps.
    sdk.Update();
    sdk.OnApplicationFocus(false);
    sdk.Update();
    sdk.OnApplicationFocus(true);
    sdk.OnApplicationPause(true);
    sdk.Update();
    sdk.OnApplicationPause(false);
    sdk.Update();
    EXPECT_EQ(idles, 2);
    EXPECT_EQ(invokes, 2);

    // Quitting drops the hub while the life cycle object lives on, so the update after it must
    // cope with having none.
    sdk.OnApplicationQuit();
    sdk.Update();
    EXPECT_EQ(sdk.hub(), nullptr);
    EXPECT_EQ(idles, 2);
    EXPECT_EQ(native::control::LiveObjects(), 0u);
}

TEST_F(LifeCycle, PumpsWhileSuspendedWhenSet)
{
    SdkLifeCycle sdk({.moduleList = {"VelkFoundation"}, .pumpWhileSuspended = true});
    sdk.OnApplicationFocus(false);
    sdk.OnApplicationPause(true);
    sdk.Update();
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(invokes, 1);
}

} // namespace
} // namespace velk
