/*
 * Steps coroutines through frames by hand and checks when they resume, what they keep hold of and
 * when the next one is due. Each routine starts with a QObject as owner, and ending that owner's
 * lifetime ends the routine. Frame stands in for the application's loop, so nothing resumes
 * between calls to it.
 */
#include "engine/core/Routine.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"

#include <QObject>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace engine {
namespace {

// The clock moves first because timed waits count in frame time: one call takes 1/60 off a two
// second wait.
void Frame()
{
    clock::BeginFrame(1.0 / 60);
    ResumeRoutines();
    ResumeEndOfFrameRoutines();
}

Routine WaitForFlag(std::shared_ptr<bool> flag, std::shared_ptr<int> steps)
{
    const auto raised = [flag] { return *flag; };
    co_await Until(raised);
    ++*steps;
    // Capturing by reference works here because a coroutine's parameters live in its own frame,
    // which lasts across the wait. With steps at 1, this holds until the flag drops again.
    co_await Until([&flag, &steps] { return *steps > 1 || !*flag; });
    ++*steps;
}

TEST(Routine, AWaitedConditionOutlivesNeitherItsRoutineNorItsOwner)
{
    for (const bool endsWhileWaiting : {true, false}) {
        auto owner = std::make_unique<QObject>();
        const auto flag = std::make_shared<bool>(false);
        const auto steps = std::make_shared<int>(0);
        StartRoutine(owner.get(), WaitForFlag(flag, steps));
        Frame();
        EXPECT_EQ(*steps, 0);
        if (endsWhileWaiting) {
            EndLifetime(owner.get());
            owner.reset();
            *flag = true;
            Frame();
            Frame();
            EXPECT_EQ(*steps, 0);
        } else {
            *flag = true;
            Frame();
            *flag = false;
            Frame();
            EXPECT_EQ(*steps, 2);
        }
        // The routine's parameter and the first condition each held a copy, so a count of 1 means
        // both are gone.
        EXPECT_EQ(flag.use_count(), 1) << "a finished or ended routine still holds its condition";
    }
}

Routine WaitFor(Wait wait)
{
    co_await std::move(wait);
}

TEST(Routine, TheLoopIsToldWhenTheFirstWaitingRoutineIsDue)
{
    auto owner = std::make_unique<QObject>();
    EXPECT_TRUE(std::isinf(SecondsToNextRoutine())) << "nothing waits";
    StartRoutine(owner.get(), WaitFor(Seconds(2)));
    EXPECT_NEAR(SecondsToNextRoutine(), 2, 1e-5);
    Frame();
    EXPECT_NEAR(SecondsToNextRoutine(), 2 - 1.0 / 60, 1e-5) << "frame time has moved on";
    StartRoutine(owner.get(), WaitFor(Seconds(0.5)));
    EXPECT_NEAR(SecondsToNextRoutine(), 0.5, 1e-5) << "the soonest counts";
    // Elements of an initializer list are const, so each is copied out before it can be moved on.
    for (Wait each : {NextFrame(), EndOfFrame(), Until([] { return false; })}) {
        auto other = std::make_unique<QObject>();
        StartRoutine(other.get(), WaitFor(std::move(each)));
        EXPECT_EQ(SecondsToNextRoutine(), 0) << "one that waits a frame, or asks each frame, is due at once";
        EndLifetime(other.get());
    }
    EXPECT_NEAR(SecondsToNextRoutine(), 0.5, 1e-5) << "an ended routine waits for nothing";
    EndLifetime(owner.get());
    EXPECT_TRUE(std::isinf(SecondsToNextRoutine()));
}

} // namespace
} // namespace engine
