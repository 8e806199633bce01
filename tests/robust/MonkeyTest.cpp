// A seeded monkey over the whole app, faults mixed in. A failure names its seed and step; TRELM_MONKEY="SEED STEPS"
// replays one here, and `trelm-play --monkey SEED STEPS` against `./run`'s sandbox.
#include "driver/Monkey.h"
#include "robust/Harness.h"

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

} // namespace
} // namespace robust
