#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"
#include "engine/core/Routine.h"

#include <QTimer>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The real loop, on the real clock: what it does at rest cannot be stepped. Nothing here waits on how long a frame
// takes; it counts frames that ran while nothing was due.
TEST(FrameLoop, AtRestItRunsNoFramesYetWakesForADueRoutineAndAJobFromAnotherThread)
{
    engine::Application application({});
    application.Show();
    QObject owner;
    qint64 restingSince = -1;
    qint64 framesAtRest = -1;
    double restedFor = 0;
    double jobFrameCovers = 1;
    std::thread other;
    double restStart = 0;
    engine::After(&owner, 0.1, [&] {
        restingSince = engine::clock::FrameCount();
        restStart = engine::clock::Time();
        other = std::thread([&] {
            std::this_thread::sleep_for(300ms); // some twenty frames of a loop that never rests
            engine::jobs::Enqueue([&] {
                framesAtRest = engine::clock::FrameCount() - restingSince;
                restedFor = engine::clock::Time() - restStart;
                jobFrameCovers = engine::clock::DeltaTime();
                engine::After(&owner, 0.1, [&] { application.Quit(0); });
            });
        });
    });
    QTimer::singleShot(10s, &owner, [&] { application.Quit(1); });

    EXPECT_EQ(application.Run(), 0) << "the loop slept through what was due";
    other.join();
    ASSERT_GE(framesAtRest, 1);
    EXPECT_LE(framesAtRest, 3) << "frames ran while nothing was due";
    EXPECT_GE(restedFor, 0.3) << "the clock stood still while the loop slept, which would make what waits late";
    EXPECT_LE(jobFrameCovers, 1.0 / 60 + 1e-9) << "the frame after a sleep leaps by the time slept";
}

} // namespace
