// A session that ends while the app is away: the app signs in again and lets the person go on.
#include "robust/Harness.h"

#include <gtest/gtest.h>

namespace robust {
namespace {

TEST(SessionExpiry, AFailedPingOnResumeSignsInAgainAndLiftsTheOverlay)
{
    Harness run;
    run.Start();
    driver::Driver& app = run.App();
    run.PassSplash();
    run.SignInAndChoose();
    app.Absent("loginButton", 30);
    const auto logins = run.server.Requests("login").size();

    app.Pause();
    app.Wait(70); // longer than the heartbeat's interval
    run.server.Fault("ping", "empty");
    app.Resume();
    // The SDK may still hold the account, and then no page opens.
    app.WaitFor([&] { return run.Browse("account-full", 0) || run.server.Requests("login").size() > logins; }, 30);
    app.Absent("loader", 30);
    EXPECT_EQ(run.server.Requests("login").size(), logins + 1);
    app.Tap("profileButton");
    app.Expect("profileScreen");
}

} // namespace
} // namespace robust
