// Every request that the tour makes, failed in every way a peer can fail it, one at a time, and those that go out
// together failed two at a time.
#include "robust/Harness.h"

#include "gateway/client/NetworkManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <vector>

namespace robust {
namespace {

struct Fault {
    const char* kind;
    const char* value = "";
};

/// "hold" keeps the reply until the person has left the screen that asked for it; "mutate" removes, nulls or
/// mistypes a few members of the real reply, by its seed.
constexpr Fault kFaults[] = {{"status", "500"},     {"drop"},   {"junk"}, {"empty"},        {"norecord"},
                             {"refuse", "Not now"}, {"expire"}, {"hold"}, {"mutate", "11"}, {"mutate", "12"},
                             {"mutate", "13"}};

/// Back to where a person can act, then proof that they can: a popup closes, the profile opens, or a sign-in runs.
void ExpectInputWorks(Harness& run)
{
    driver::Driver& app = run.App();
    // A sign-in that the app could not renew by itself opens the account page again, even behind the splash.
    if (run.Browse("account-full", 0))
        app.Absent("splash", 30);
    app.Wait(5); // a retry counts down before it may be tapped
    for (int closed = 0; closed < 4 && app.Shows("popupTitle"); ++closed) {
        // Its countdown runs from when its popup came up, which may be late in the tour.
        app.WaitFor(
            [&] { return !app.Shows("retryButton") || app.Find("retryButton")->property("interactable").toBool(); },
            10);
        const QList<QQuickItem*> controls = app.Controls();
        const auto dismiss = std::find_if(controls.rbegin(), controls.rend(), [](const QQuickItem* control) {
            return QStringList{"closeButton", "retryButton", "button1", "whatsNewDoneButton"}.contains(
                control->objectName());
        });
        if (dismiss == controls.rend())
            break;
        app.Tap(*dismiss);
        app.Wait(2); // the popup slides away, and what a retry started gets going
    }
    if (app.Shows("confirmPersonaButton")) { // the first choice of a persona cannot be closed away
        app.Tap("personaRow");
        app.Wait(0.3);
        app.Tap("confirmPersonaButton");
        app.Wait(2);
    }
    ASSERT_FALSE(app.Shows("popupTitle")) << "a popup would not close\n" << app.Look().toStdString();
    // The cards won stay up, whatever Back does, until their OK is pressed.
    if (app.Shows("rewardConfirm")) {
        app.Tap("rewardConfirm");
        app.Wait(2);
    }
    // A list that reloads as it comes back holds Back under its overlay: a person waits for it.
    for (int back = 0; back < 4 && !app.Shows("homeScreen"); ++back) {
        app.WaitFor([&] { return !run.IsLoading(); }, 10);
        app.Back();
        app.Wait(1);
    }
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
        app.Wait(0.3);
        app.Tap("confirmPersonaButton");
    }
    app.Absent("loginButton", 30);
}

/// A signed-in person who was offered Retry and took it has the sign-in's data: the wallet shows on home and the card
/// team opens, then home again. Checked at once, as later steps of the tour (a restart, a new sign-in) would fetch the
/// data anew and hide what the Retry left missing.
void ExpectRetryRestores(Harness& run)
{
    driver::Driver& app = run.App();
    app.WaitFor([&] { return !app.Shows("retryButton") || app.Find("retryButton")->property("interactable").toBool(); },
                10);
    if (!app.Shows("retryButton"))
        return; // the popup went by itself
    app.Tap("retryButton");
    app.Absent("retryButton", 30);
    app.WaitFor([&] { return !run.IsLoading(); }, 30);
    app.Wait(1); // the popup slides away
    if (!app.Shows("homeScreen") || !app.Shows("profileButton"))
        return; // not signed in: nothing of a sign-in's data is owed
    EXPECT_TRUE(app.WaitFor([&] { return app.Shows("coinText"); }, 30)) << "no wallet after Retry\n"
                                                                        << app.Look().toStdString();
    app.Tap("korbitTile");
    if (!app.WaitFor([&] { return app.Shows("browseList"); }, 30)) {
        ADD_FAILURE() << "the card team did not open after Retry\n" << app.Look().toStdString();
        app.Back(); // gives up the wait under the overlay
    }
    for (int back = 0; back < 4 && !app.Shows("homeScreen"); ++back) {
        app.Back();
        app.Wait(1);
    }
    app.Expect("homeScreen");
    app.Wait(1); // the tiles slide in again
}

/// A request of the tour, and the step of the tour in which it was first heard.
struct TourRequest {
    std::string name;
    int step = 0;
};

/// The requests of a clean tour, heard by this process.
std::vector<TourRequest> HearTheTour()
{
    Harness run;
    run.Start();
    std::vector<std::size_t> stepEnds;
    if (run.PlayTour([&](driver::Driver&, int) { stepEnds.push_back(run.server.Requests().size()); }) != 0)
        throw std::runtime_error("the clean tour failed:\n" + run.Transcript());
    const auto requests = run.server.Requests();
    std::vector<TourRequest> heard;
    for (const auto& name : Heard(requests)) {
        const auto first =
            static_cast<std::size_t>(std::ranges::find(requests, name, &sandbox::Exchange::name) - requests.begin());
        heard.push_back({name, static_cast<int>(std::ranges::upper_bound(stepEnds, first) - stepEnds.begin())});
    }
    return heard;
}

/// The requests that the tour makes, heard once from a clean run. The processes of one build of this program share
/// the hearing through a file beside it, which holds the times of the program and of the tour that it was heard with.
const std::vector<TourRequest>& TourRequests()
{
    static const std::vector<TourRequest> heard = [] {
        const QString path = QCoreApplication::applicationFilePath() + ".tour-requests";
        const QString stamp =
            QString::number(QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toMSecsSinceEpoch()) +
            ' ' + QString::number(QFileInfo(TOUR_SCRIPT).lastModified().toMSecsSinceEpoch());
        QLockFile lock(path + ".lock");
        lock.setStaleLockTime(0); // a clean tour may take long; only a holder that died leaves it stale
        if (!lock.lock())
            return HearTheTour();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
            if (lines.size() > 1 && lines.takeFirst() == stamp) {
                std::vector<TourRequest> names;
                for (const QString& line : lines)
                    names.push_back({line.section(' ', 0, 0).toStdString(), line.section(' ', 1).toInt()});
                return names;
            }
            file.close();
        }
        auto names = HearTheTour();
        QSaveFile saved(path);
        if (saved.open(QIODevice::WriteOnly)) {
            saved.write(stamp.toUtf8() + '\n');
            for (const auto& [name, step] : names)
                saved.write(QByteArray::fromStdString(name) + ' ' + QByteArray::number(step) + '\n');
            saved.commit();
        }
        return names;
    }();
    return heard;
}

/// Plays the tour with that fault armed on the first request of each name, and checks what a person is left with.
void Sweep(const std::vector<std::string>& names, const Fault& fault)
{
    std::string label;
    for (const auto& name : names)
        label += (label.empty() ? "" : " and ") + name;
    SCOPED_TRACE(label + " " + fault.kind);
    std::cout << "sweeping " << label << " with " << fault.kind << '\n';
    const bool isLate = std::string_view(fault.kind) == "hold";
    // A late or damaged reply may still be a success.
    const bool mayStillSucceed = isLate || std::string_view(fault.kind) == "mutate";
    Harness run;
    run.Watch(names);
    for (const auto& name : names)
        run.server.Fault(name, fault.kind, fault.value);
    run.Start();
    const bool isLost = std::string_view(fault.kind) == "drop";
    bool isRetried = false;
    std::vector<std::size_t> stepStarts;
    std::vector<qsizetype> logStarts;
    run.PlayTour([&](driver::Driver& app, int) {
        if (isLate && std::ranges::any_of(names, [&](const auto& name) { return run.server.Held(name) > 0; })) {
            app.Back(); // leaves the screen while the replies are on their way
            for (const auto& name : names)
                run.server.Release(name);
            app.Settle();
        }
        // A person offered Retry after the connection was lost takes it, and is owed what was lost.
        if (isLost && !isRetried &&
            std::ranges::all_of(names, [&](const auto& name) { return !run.server.Requests(name).empty(); }) &&
            app.Shows("retryButton")) {
            isRetried = true;
            try {
                ExpectRetryRestores(run);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << "Retry did not restore the sign-in: " << failure.what();
                throw;
            }
        }
        stepStarts.push_back(run.server.Requests().size());
        logStarts.push_back(run.Log().size());
    });
    run.server.Fault("*", "clear");
    driver::Driver& app = run.App();

    EXPECT_TRUE(app.WaitFor([&] { return !run.IsLoading(); }, 30)) << "the busy overlay stayed up";
    EXPECT_NO_THROW(app.CheckHealth());
    const auto requests = run.server.Requests();
    const auto isStruck = [&](const sandbox::Exchange& request) {
        return std::ranges::find(names, request.name) != names.end();
    };
    const auto struck = std::ranges::find_if(requests, isStruck);
    ASSERT_NE(struck, requests.end()) << "the tour no longer sends " << label;
    // What the app made of the failure shows after the request went out, in its step and the next; a later step may
    // succeed where the first failed. After a failed sign-in "You are logged out" is the truth, whatever its colour,
    // and after a dropped connection so is "You are back online".
    const auto step = static_cast<std::size_t>(
        std::ranges::upper_bound(stepStarts, static_cast<std::size_t>(struck - requests.begin())) - stepStarts.begin());
    const qsizetype from = std::max(run.HeardAt(), step == 0 ? qsizetype(0) : logStarts[step - 1]);
    const qsizetype to = step + 1 < logStarts.size() ? logStarts[step + 1] : -1;
    // A sign-in that the failure did not undo is told as a success, and truly.
    const bool isSignedIn = trelm::NetworkManager::Instance() && trelm::NetworkManager::Instance()->IsLoggedIn();
    const QStringList successes =
        run.Toasts(engine::log::Level::Info, from, to)
            .filter(QRegularExpression("^(?!You are logged out$|You are back online$)"))
            .filter(QRegularExpression(isSignedIn ? "^(?!Login Successful$|Playing as : )" : ""));
    // A read that failed on the wire is sent again at once, and an expired session signs in again: then a success is
    // the truth.
    const std::size_t windowEnd = step + 1 < stepStarts.size() ? stepStarts[step + 1] : requests.size();
    const bool isRecovered = std::any_of(
        struck + 1, requests.begin() + static_cast<std::ptrdiff_t>(windowEnd), [&](const sandbox::Exchange& later) {
            return (isStruck(later) || later.name == "login") && later.reply.status >= 200 && later.reply.status < 400;
        });
    if (!mayStillSucceed && !isRecovered) {
        EXPECT_TRUE(successes.isEmpty()) << "a failure was shown as a success: " << successes.join(", ").toStdString();
    }
    EXPECT_EQ(Repeats(requests, stepStarts), QStringList()) << "sent twice with nobody asking";
    // The account service's failure at sign-in wipes the local data by design; nothing else may.
    const bool isWipedByDesign =
        !run.Log().filter("Clearing all local storage").isEmpty() && !run.Log().filter("Code: 3 Reason").isEmpty();
    EXPECT_TRUE(isWipedByDesign || run.AreSettingsWhole()) << "the settings were wiped";
    try {
        ExpectInputWorks(run);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "input does not work: " << failure.what();
    }
    if (std::getenv("TRELM_SWEEP_LOG"))
        std::cout << run.Log().join('\n').toStdString() << '\n';
    if (testing::Test::HasFailure()) {
        std::cout << run.Transcript() << "Requests:";
        for (const auto& request : requests)
            std::cout << ' ' << request.name << '(' << request.reply.status << ')';
        std::cout << "\nThe struck reply: " << struck->reply.body.substr(0, 2000) << '\n';
    }
}

/// The first data of a sign-in sends two requests at once. When one loses its connection, the other's answer may come
/// before or after the loss is known, and on a loaded machine it often comes after.
TEST(TheFirstData, AnAnswerThatOutlivesADroppedRequestIsKeptAndNotAskedForAgain)
{
    Harness run;
    run.server.Fault("Mobile_EnterDrav", "drop");
    run.server.Fault("Mobile_GetMyLeagues", "delay", "400"); // answered well after the other was dropped
    run.Start();
    run.PassSplash();
    driver::Driver& app = run.App();
    run.SignInAndChoose();
    app.Expect("retryButton", 30);
    ASSERT_TRUE(app.WaitFor([&] { return run.server.Held("Mobile_GetMyLeagues") == 0; }, 10));
    app.Wait(7); // the retry counts down first
    EXPECT_EQ(run.server.Requests("Mobile_EnterDrav").size(), 1u) << "the late answer asked for nothing again";
    app.Tap("retryButton");
    app.Absent("loginButton", 30);
    app.Absent("retryButton", 30);
    ASSERT_TRUE(app.WaitFor([&] { return !run.IsLoading(); }, 30));
    EXPECT_EQ(run.server.Requests("Mobile_EnterDrav").size(), 2u);
    EXPECT_EQ(run.server.Requests("Mobile_GetMyLeagues").size(), 1u) << "its answer came, and serves";
    EXPECT_TRUE(app.Shows("profileButton")) << "signed in";
}

/// The drop sweep of the first data with every core busy, as when the whole sweep runs several at once: the order in
/// which the two first answers come is then anybody's. The test above pins the order that went wrong.
TEST(TheFirstData, ItsDropSweepHoldsOnABusyMachine)
{
    std::atomic<bool> isBusy = true;
    std::vector<std::jthread> spinners;
    for (unsigned core = 0; core < std::max(2u, std::thread::hardware_concurrency()); ++core) {
        spinners.emplace_back([&isBusy] {
            volatile std::uint64_t turns = 0;
            while (isBusy.load(std::memory_order_relaxed))
                turns = turns + 1;
        });
    }
    for (int round = 0; round < 2; ++round)
        Sweep({"Mobile_EnterDrav"}, {"drop"});
    isBusy = false;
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
    EXPECT_TRUE(run.AreSettingsWhole());
    EXPECT_FALSE(Heard(run.server.Requests()).empty());
}

/// In ./test every sixth request for each fault, from an offset that turns with the fault, keeps the run short;
/// TRELM_SWEEP_SHARE=N takes every Nth, and 1 sweeps them all; TRELM_SWEEP_ONLY=NAME keeps to that request.
TEST_P(FaultSweep, LeavesNoOverlayNoFalseSuccessNoRepeatAndWorkingInput)
{
    const char* share = std::getenv("TRELM_SWEEP_SHARE");
    const char* only = std::getenv("TRELM_SWEEP_ONLY"); // replays one request's sweep
    const std::size_t every = share ? std::max(1, std::atoi(share)) : 6;
    const auto& names = TourRequests();
    const Fault& fault = kFaults[GetParam()];
    int swept = 0;
    for (std::size_t i = GetParam() % every; i < names.size(); i += every) {
        if (only && names[i].name != only)
            continue;
        ++swept;
        try {
            Sweep({names[i].name}, fault);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << names[i].name << " with " << fault.kind << ": " << failure.what();
        }
    }
    std::cout << "swept " << swept << " of " << names.size() << " requests with " << fault.kind << '\n';
}

/// The ways of failing that two requests meet together: lost, refused by the server, expired, late.
constexpr Fault kPairFaults[] = {{"drop"}, {"status", "500"}, {"expire"}, {"hold"}};

/// Every two requests that went out in the same step of the tour: the first data of a sign-in, and each screen's
/// first load.
std::vector<std::pair<std::string, std::string>> TourPairs()
{
    const auto& heard = TourRequests();
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t first = 0; first < heard.size(); ++first) {
        for (std::size_t second = first + 1; second < heard.size(); ++second) {
            if (heard[first].step == heard[second].step)
                pairs.emplace_back(heard[first].name, heard[second].name);
        }
    }
    return pairs;
}

class PairSweep : public testing::TestWithParam<std::size_t> {};

/// In ./test every tenth pair for each way of failing, from an offset that turns with it; TRELM_SWEEP_SHARE and
/// TRELM_SWEEP_ONLY work as for one request at a time, the latter keeping to the pairs that hold that request.
TEST_P(PairSweep, TwoRequestsFailingTogetherLeaveNoOverlayNoFalseSuccessNoRepeatAndWorkingInput)
{
    const char* share = std::getenv("TRELM_SWEEP_SHARE");
    const char* only = std::getenv("TRELM_SWEEP_ONLY");
    const std::size_t every = share ? std::max(1, std::atoi(share)) : 10;
    const auto pairs = TourPairs();
    const Fault& fault = kPairFaults[GetParam()];
    int swept = 0;
    for (std::size_t i = GetParam() % every; i < pairs.size(); i += every) {
        const auto& [first, second] = pairs[i];
        if (only && first != only && second != only)
            continue;
        ++swept;
        try {
            Sweep({first, second}, fault);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << first << " and " << second << " with " << fault.kind << ": " << failure.what();
        }
    }
    std::cout << "swept " << swept << " of " << pairs.size() << " pairs with " << fault.kind << '\n';
}

/// The fault's kind and the digits of its value: "status500", "mutate11".
template <std::size_t N>
std::string FaultName(const Fault (&faults)[N], std::size_t index)
{
    std::string name = faults[index].kind;
    for (const char each : std::string_view(faults[index].value)) {
        if (std::isdigit(static_cast<unsigned char>(each)))
            name += each;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, FaultSweep, testing::Range<std::size_t>(0, std::size(kFaults)),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return FaultName(kFaults, info.param);
                         });
INSTANTIATE_TEST_SUITE_P(Every, PairSweep, testing::Range<std::size_t>(0, std::size(kPairFaults)),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return FaultName(kPairFaults, info.param);
                         });

} // namespace
} // namespace robust
