#include "engine/core/Jobs.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

#include <QThreadPool>

#include <deque>
#include <mutex>

namespace engine::jobs {
namespace {

std::mutex g_mutex;
std::deque<Job> g_queue;

// Not Qt's global pool: image scaling waits on that one, and would wait for ever inside it.
QThreadPool& Pool()
{
    static QThreadPool pool;
    return pool;
}

Job TakeNext()
{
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
    if (!job)
        return;
    const std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(job));
}

void Enqueue(const QObject* owner, Job job)
{
    if (job)
        Enqueue(Guarded(owner, std::move(job)));
}

void RunInBackground(std::function<Job()> work)
{
    Pool().start([work = std::move(work)] { log::Catching([&] { Enqueue(work()); }); });
}

void WaitForBackground()
{
    Pool().waitForDone();
}

void RunQueued()
{
    while (const Job job = TakeNext())
        log::Catching(job);
}

} // namespace engine::jobs
