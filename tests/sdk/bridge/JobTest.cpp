/*
 * Follows a job of this side from creation to its end. A hub that takes the job pins it, so the
 * test may drop its own reference, and each idle then gives it one turn until it reports that it
 * is done. Cleanup comes after the last turn, when the hub ends first, or at once when the hub
 * cannot take the job. ThreeTurns counts its own turns and cleanups, and the fixture counts the
 * native destroy calls beside them.
 */
#include "sdk/bridge/Job.h"
#include "sdk/bridge/interop/ObjectStore.h"
#include "sdk/support/SdkTest.h"

namespace velk {
namespace {

using namespace foundation;

/// Done after its third turn.
class ThreeTurns : public IJob {
public:
    void execute() override { ++turns; }
    bool isDone() override { return turns == 3; }

    void cleanup() override
    {
        ++cleanups;
        IJob::cleanup();
    }

    int turns = 0;
    int cleanups = 0;
};

class Jobs : public support::SdkTest {
protected:
    Jobs()
    {
        native::control::SetSpy([this](std::string_view entry, std::span<const std::uint64_t>) {
            // The comparison adds 1 for the destroy entry and 0 for other calls.
            destroys += entry == "velk_foundation_IJob_destroy";
        });
    }

    int destroys = 0;
};

TEST_F(Jobs, AHandedOverJobRunsInIdleUntilDoneThenCleansUp)
{
    auto job = IJob::Make<ThreeTurns>();
    const Handle handle = job->GetHandle();
    EXPECT_EQ(IJob::HeldCount(), 0u) << "a job not yet handed over gives the hub no work";
    hub->addJob(job);
    EXPECT_EQ(IJob::HeldCount(), 1u);
    // A weak pointer does not keep the job alive, so after the reset below only the hub's pin can
    // make lock() succeed.
    const std::weak_ptr<ThreeTurns> watched = job;
    job.reset();
    EXPECT_EQ(ObjectStore::Get<IJob>(handle), watched.lock());

    hub->invokeCallbacks();
    EXPECT_EQ(watched.lock()->turns, 0);
    hub->idle();
    hub->idle();
    // Held strongly before the third idle, which unpins the job; otherwise its counters could be
    // gone before they are read.
    const auto running = watched.lock();
    EXPECT_EQ(running->turns, 2);
    hub->idle();
    EXPECT_EQ(running->turns, 3);
    EXPECT_EQ(running->cleanups, 1);
    EXPECT_EQ(running->GetHandle(), 0);
    EXPECT_EQ(ObjectStore::Get<IJob>(handle), nullptr);
    EXPECT_EQ(IJob::HeldCount(), 0u);

    // A second cleanup by hand must leave the count of held jobs at zero.
    running->cleanup();
    EXPECT_EQ(IJob::HeldCount(), 0u);
    hub->idle();
    EXPECT_EQ(running->turns, 3);
    EXPECT_EQ(destroys, 0);
}

TEST_F(Jobs, AJobNeverHandedOverDestroysItsNativeJobOnce)
{
    IJob::Make<ThreeTurns>().reset();
    EXPECT_EQ(destroys, 1);
}

TEST_F(Jobs, AHubThatEndsFirstStillHasItsJobsCleanUp)
{
    auto job = IJob::Make<ThreeTurns>();
    hub->addJob(job);
    hub->idle();
    hub.reset();
    // One idle gave one of the three turns, so the job is cleaned up although it never reported
    // that it was done.
    EXPECT_EQ(job->turns, 1);
    EXPECT_EQ(job->cleanups, 1);
    EXPECT_EQ(IJob::HeldCount(), 0u);
    EXPECT_EQ(job->GetHandle(), 0);
}

// A job that the hub cannot take must not stay pinned for ever, nor leave its native job behind.
TEST_F(Jobs, AJobThatNoHubTakesIsCleanedUpAtOnceAndLetGo)
{
    // The shifted handle gives a wrapper whose hub the native side does not know.
    const auto stranger = ObjectStore::FromHandle<IHub>(hub->GetHandle() + 1000);
    auto job = IJob::Make<ThreeTurns>();
    const Handle handle = job->GetHandle();
    const std::weak_ptr<ThreeTurns> watched = job;

    stranger->addJob(job);
    EXPECT_EQ(job->cleanups, 1);
    EXPECT_EQ(IJob::HeldCount(), 0u);
    EXPECT_EQ(job->GetHandle(), 0);
    EXPECT_EQ(ObjectStore::Get<IJob>(handle), nullptr);
    job.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(destroys, 0); // the native job ended with the refusal; the fixture counts what is left
}

} // namespace
} // namespace velk
