#include "engine/core/Routine.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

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
        EXPECT_EQ(flag.use_count(), 1) << "a finished or ended routine still holds its condition";
    }
}

} // namespace
} // namespace engine
