/*
 * Stresses the wrapper store and the callback queue from several threads at once, using counts
 * that can be worked out beforehand. OnThreads starts the workers and joins them, so a test
 * compares its totals only after the workers have finished. Counters touched by callbacks are
 * atomic because a callback may run on the writing thread or on the pumping one.
 */
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/bridge/interop/ObjectStore.h"
#include "sdk/foundation/DirectorService.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/foundation/LoggingService.h"
#include "sdk/foundation/PlatformUser.h"
#include "sdk/support/SdkTest.h"

#include <atomic>
#include <thread>

namespace velk::foundation {
namespace {

using Status = IIdentityService::Status;
using Threads = support::SdkTest;

// Runs copies of the work, each with its thread's number from 0. Joining before the return is what
// lets the work capture the caller's locals by reference.
template <typename Work>
void OnThreads(int count, Work work)
{
    std::vector<std::thread> threads;
    for (int thread = 0; thread < count; ++thread)
        threads.emplace_back(work, thread);
    for (auto& thread : threads)
        thread.join();
}

TEST_F(Threads, WrappersMadeAndDroppedOnSeveralThreadsShareTheirNativeObjects)
{
    OnThreads(4, [this](int thread) {
        for (int round = 0; round < 100; ++round) {
            const auto identity = hub->getIdentityService();
            // Each thread uses its own number as the user index, so the threads share the service
            // but never overwrite each other's token.
            identity->setAccessToken("token " + std::to_string(thread), thread);
            EXPECT_EQ(IdentityService::getService(hub)->getAccessToken(thread), "token " + std::to_string(thread));
            EXPECT_EQ(LoggingService::getService(hub), hub->getLoggingService());

            // Three ids for four threads make the threads meet on the same users. While this
            // wrapper is held, its handle must lead back to it and not to a new one.
            const auto user = PlatformUser::createForUserId(round % 3);
            EXPECT_EQ(ObjectStore::GetOrCreate<IPlatformUser>(user->GetHandle()), user);
            EXPECT_EQ(user->getUserId(), static_cast<std::uint64_t>(round % 3));
        }
    });
}

TEST_F(Threads, CallbacksRegisteredOnOtherThreadsAreDeliveredToThePump)
{
    std::atomic<int> reports = 0;
    std::atomic<int> immediate = 0;
    hub->getLoggingService()->enableConsoleLogging(false);
    // The immediate mode runs on the thread that writes the message, so this counter rises before
    // the pump.
    hub->getLoggingService()->addLoggingCallback({[&](Maybe<ILoggingService::LogMessage>) { ++immediate; }},
                                                 ILoggingService::LoggingCallbackMode::Immediate);
    OnThreads(4, [&](int thread) {
        for (int round = 0; round < 25; ++round) {
            const auto identity = hub->getIdentityService();
            identity->addStatusUpdateCallback({[&](Status, std::uint32_t) { ++reports; }});
            identity->updateStatus(Status::REFRESHING, thread);
            hub->getLoggingService()->writeMessage("Trelm", ILoggingService::LogLevel::ERR, "thread", std::nullopt);
        }
    });
    Pump();
    EXPECT_EQ(immediate, 100);
    // The status callbacks stay registered, so later updates also reach earlier ones. The 100
    // updates therefore give more than 100 reports, with a total that depends on how the threads
    // interleave.
    EXPECT_GT(reports, 100);
    // 4 threads times 25 rounds leave 100 status callbacks pinned, and the logging callback is one
    // more.
    EXPECT_EQ(CallbackHelper::PinnedCount(), 101u);
}

TEST_F(Threads, ReportsOfAWrapperAreDeliveredWhileOtherThreadsGetAndDropItsClass)
{
    std::atomic<int> reports = 0;
    std::atomic<bool> isDone = false;
    auto director = hub->getDirectorService();
    director->listenToConfigurationUpdate(
        {[&](std::shared_ptr<IDirectorService> service) { reports += service != nullptr; }});
    director->finalizeConfigurationCustomization(true);
    // Drops the test's own wrapper, so a report has to find or make one while the workers do the
    // same.
    director.reset();

    std::thread pump([&] {
        while (!isDone)
            Pump();
    });
    OnThreads(3, [&](int) {
        for (int round = 0; round < 100; ++round)
            DirectorService::getService(hub)->updateConfiguration();
    });
    isDone = true;
    pump.join();
    // Delivers what was queued after the pump thread's last round. Without it the total could fall
    // short of 3 times 100.
    Pump();
    EXPECT_EQ(reports, 300);
}

} // namespace
} // namespace velk::foundation
