// Every request that the tour makes, failed in every way a peer can fail it, one at a time.
#include "robust/Harness.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace robust {
namespace {

struct Fault {
    const char* kind;
    const char* value = "";
};

/// "hold" keeps the reply until the person has left the screen that asked for it.
constexpr Fault kFaults[] = {{"status", "500"},     {"drop"},   {"junk"}, {"empty"}, {"norecord"},
                             {"refuse", "Not now"}, {"expire"}, {"hold"}};

/// Back to where a person can act, then proof that they can: a popup closes, the profile opens, or a sign-in runs.
void ExpectInputWorks(Harness& run)
{
    driver::Driver& app = run.App();
    app.Wait(5); // a retry counts down before it may be tapped
    for (int closed = 0; closed < 4 && app.Shows("popupTitle"); ++closed) {
        const QList<QQuickItem*> controls = app.Controls();
        const auto dismiss = std::find_if(controls.rbegin(), controls.rend(), [](const QQuickItem* control) {
            return QStringList{"closeButton", "retryButton", "button1"}.contains(control->objectName());
        });
        if (dismiss == controls.rend())
            break;
        app.Tap(*dismiss);
        app.Wait(2); // the popup slides away, and what a retry started gets going
    }
    ASSERT_FALSE(app.Shows("popupTitle")) << "a popup would not close\n" << app.Look().toStdString();
    for (int back = 0; back < 3 && !app.Shows("homeScreen"); ++back)
        app.Back();
    app.Expect("homeScreen");
    if (app.Shows("profileButton")) {
        app.Tap("profileButton");
        app.Expect("profileScreen");
        app.Back();
        app.Expect("homeScreen");
        return;
    }
    app.Tap("loginButton");
    ASSERT_TRUE(run.Browse("account-full")) << "the sign-in opened no page";
    if (app.WaitFor([&] { return app.Shows("\"Choose your player\""); }, 30)) {
        app.Wait(1);
        app.Tap("personaRow");
        app.Tap("confirmPersonaButton");
    }
    app.Absent("loginButton", 30);
}

/// The requests that the tour makes, heard once from a clean run.
const std::vector<std::string>& TourRequests()
{
    static const std::vector<std::string> heard = [] {
        Harness run;
        run.Start();
        if (run.PlayTour() != 0)
            throw std::runtime_error("the clean tour failed:\n" + run.Transcript());
        return Heard(run.server.Requests());
    }();
    return heard;
}

/// Plays the tour with that fault armed on the first request of that name, and checks what a person is left with.
void Sweep(const std::string& name, const Fault& fault)
{
    SCOPED_TRACE(name + " " + fault.kind);
    std::cout << "sweeping " << name << " with " << fault.kind << '\n';
    const bool isLate = std::string_view(fault.kind) == "hold";
    Harness run;
    run.server.Fault(name, fault.kind, fault.value);
    run.Start();
    std::vector<std::size_t> stepStarts;
    run.PlayTour([&](driver::Driver& app, int) {
        if (isLate && run.server.Held(name) > 0) {
            app.Back(); // leaves the screen while the reply is on its way
            run.server.Release(name);
            app.Settle();
        }
        stepStarts.push_back(run.server.Requests().size());
    });
    run.server.Fault("*", "clear");
    driver::Driver& app = run.App();

    EXPECT_TRUE(app.WaitFor([&] { return !run.IsLoading(); }, 30)) << "the busy overlay stayed up";
    EXPECT_NO_THROW(app.CheckHealth());
    const auto requests = run.server.Requests();
    const auto struck = std::ranges::find(requests, name, &sandbox::Exchange::name);
    ASSERT_NE(struck, requests.end()) << "the tour no longer sends " << name;
    // After a failed sign-in "You are logged out" is the truth, whatever its colour.
    const QStringList successes = run.Toasts("Success").filter(QRegularExpression("^(?!You are logged out$)"));
    if (!isLate) {
        EXPECT_TRUE(successes.isEmpty()) << "a failure was shown as a success: " << successes.join(", ").toStdString();
    }
    EXPECT_EQ(Repeats(requests, stepStarts), QStringList()) << "sent twice with nobody asking";
    ExpectInputWorks(run);
    if (testing::Test::HasFailure())
        std::cout << run.Transcript();
}

class FaultSweep : public testing::TestWithParam<std::size_t> {};

TEST(TheTour, PlaysCleanlyAndSendsNothingTwice)
{
    Harness run;
    run.Start();
    std::vector<std::size_t> stepStarts;
    ASSERT_EQ(run.PlayTour([&](driver::Driver&, int) { stepStarts.push_back(run.server.Requests().size()); }), 0)
        << run.Transcript();
    EXPECT_EQ(Repeats(run.server.Requests(), stepStarts), QStringList());
    EXPECT_FALSE(Heard(run.server.Requests()).empty());
}

/// In ./test every fourth request for each fault, from an offset that turns with the fault, keeps the run short;
/// TRELM_SWEEP_SHARE=N takes every Nth, and 1 sweeps them all.
TEST_P(FaultSweep, LeavesNoOverlayNoFalseSuccessNoRepeatAndWorkingInput)
{
    const char* share = std::getenv("TRELM_SWEEP_SHARE");
    const std::size_t every = share ? std::max(1, std::atoi(share)) : 4;
    const auto& names = TourRequests();
    const Fault& fault = kFaults[GetParam()];
    int swept = 0;
    for (std::size_t i = GetParam() % every; i < names.size(); i += every, ++swept) {
        try {
            Sweep(names[i], fault);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << names[i] << " with " << fault.kind << ": " << failure.what();
        }
    }
    std::cout << "swept " << swept << " of " << names.size() << " requests with " << fault.kind << '\n';
}

INSTANTIATE_TEST_SUITE_P(Every, FaultSweep, testing::Range<std::size_t>(0, std::size(kFaults)),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(kFaults[info.param].kind);
                         });

} // namespace
} // namespace robust
