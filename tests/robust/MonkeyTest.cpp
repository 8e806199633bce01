// A seeded monkey over the whole app, faults mixed in. A failure names its seed and step; TRELM_MONKEY="SEED STEPS"
// replays one here, and `trelm-play --monkey SEED STEPS` against `./run`'s sandbox.
#include "driver/Monkey.h"
#include "robust/Harness.h"
#include "shell/ShellHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace robust {
namespace {

TEST(Monkey, ShortSeededRunsLeaveTheAppHealthy)
{
    std::vector<std::pair<std::uint32_t, int>> runs = {{1, 150}, {2, 150}};
    const char* replay = std::getenv("TRELM_MONKEY");
    if (replay) {
        std::istringstream words(replay);
        std::uint32_t seed = 0;
        int steps = 0;
        words >> seed >> steps;
        runs = {{seed, steps}};
    }
    for (const auto& run : runs) {
        const std::uint32_t seed = run.first;
        Harness harness;
        harness.Start();
        // The person signs in with whatever page the app opens.
        harness.host.afterStep = [&harness](driver::Driver&, int) {
            if (const auto address = harness.browser.TakeAddress())
                support::FollowPatiently(*address, "account-full");
        };
        std::ostringstream out;
        EXPECT_EQ(driver::PlayMonkey(harness.App(), harness.host, seed, run.second, out), 0)
            << out.str() << "The app's last words:\n"
            << harness.Log().mid(std::max<qsizetype>(0, harness.Log().size() - 80)).join('\n').toStdString();
        if (replay) // a replay shows its steps even when they pass
            std::cout << out.str();
    }
}

// A set's removal tells its outcome in a popup over the busy overlay, which waits for the popup's OK: the monkey acts
// on the popup, as a person would. The overlay with nothing above it still holds the person up.
TEST(Monkey, APopupOverTheBusyOverlayIsPlayedOnAndTheOverlayAloneHoldsThePersonUp)
{
    Harness harness;
    driver::Driver& app = harness.Start();
    harness.PassSplash();
    harness.SignInAndChoose();
    app.Absent("loginButton", 30);
    trelm::Hooks().showLoadingScreen("L_LOADING");
    app.Settle();
    EXPECT_TRUE(driver::IsHeldByOverlay(app)) << app.Look().toStdString();
    trelm::Hooks().hideLoadingScreen();
    app.Settle();

    std::ostringstream out;
    const QString removal = "tap korbitTile\nexpect browseList\nwait 2\ntap setsTab\nexpect setsGrid\nwait 2\n"
                            "tap \"Rising Star\"\nexpect setDetailGrid\nwait 2\ntap setPositionPlaced\nwait 1\n"
                            "tap button2\nexpect \"The card is back in your binder.\"\n";
    ASSERT_EQ(driver::PlayScript(app, removal, harness.host, out), 0) << out.str();
    ASSERT_TRUE(app.Shows("loader")) << "the removal's popup lies over the overlay";
    EXPECT_FALSE(driver::IsHeldByOverlay(app));
    // No faults: the steps act on the popup and on what it leads to, a sign-in's page included.
    driver::ScriptHost host = harness.host;
    host.sandboxOrigin.reset();
    host.afterStep = [&harness](driver::Driver&, int) {
        if (const auto address = harness.browser.TakeAddress())
            support::FollowPatiently(*address, "account-full");
    };
    EXPECT_EQ(driver::PlayMonkey(app, host, 29, 40, out), 0) << out.str();
}

} // namespace
} // namespace robust
