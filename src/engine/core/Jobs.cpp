/*
 * Carries results from pool threads to the main thread through one queue. RunInBackground runs the
 * work on the pool and enqueues the job it returns, which RunQueued later takes out and calls. One
 * mutex guards both the queue and the count of unfinished work.
 */
#include "engine/core/Jobs.h"

#include "engine/core/FrameDemand.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace engine::jobs {
namespace {

std::mutex g_mutex;
std::deque<Job> g_queue;
/// The background work that has not handed in its job, guarded by the mutex, and its signal.
int g_inBackground = 0;
std::condition_variable g_handedIn;

// Not Qt's global pool: image scaling waits on that one, and would wait for ever inside it.
QThreadPool& Pool()
{
    static QThreadPool pool;
    return pool;
}

Job TakeNext()
{
    // Released before the job runs, so a job can call Enqueue without a deadlock.
    const std::lock_guard lock(g_mutex);
    if (g_queue.empty())
        return {};
    Job job = std::move(g_queue.front());
    g_queue.pop_front();
    return job;
}

} // namespace

void Enqueue(Job job)
{
    // An empty job in the queue would end the loop of RunQueued early.
    if (!job)
        return;
    {
        const std::lock_guard lock(g_mutex);
        g_queue.push_back(std::move(job));
    }
    frames::Request();
}

void Enqueue(const QObject* owner, Job job)
{
    if (job)
        Enqueue(Guarded(owner, std::move(job)));
}

void RunInBackground(std::function<Job()> work)
{
    {
        const std::lock_guard lock(g_mutex);
        ++g_inBackground;
    }
    Pool().start([work = std::move(work)] {
        // Queued before the count falls, so whoever reads zero finds the jobs already in the
        // queue.
        log::Catching([&] { Enqueue(work()); });
        {
            const std::lock_guard lock(g_mutex);
            --g_inBackground;
        }
        g_handedIn.notify_all();
    });
}

int InBackground()
{
    const std::lock_guard lock(g_mutex);
    return g_inBackground;
}

void WaitForBackgroundActivity(int milliseconds)
{
    std::unique_lock lock(g_mutex);
    if (g_inBackground == 0)
        return;
    // With three running, the wait ends once the count is two.
    const int running = g_inBackground;
    g_handedIn.wait_for(lock, std::chrono::milliseconds(milliseconds), [running] { return g_inBackground < running; });
}

void WaitForBackground()
{
    Pool().waitForDone();
}

bool HasQueued()
{
    const std::lock_guard lock(g_mutex);
    return !g_queue.empty();
}

void RunQueued()
{
    while (const Job job = TakeNext())
        log::Catching(job);
}

} // namespace engine::jobs
