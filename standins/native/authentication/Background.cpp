#include "native/authentication/Background.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace native {
namespace {

struct Worker {
    std::jthread thread;
    std::atomic<bool> isDone = false;
};

/// Joins what is left when the library goes.
struct Workers {
    std::mutex mutex;
    std::list<Worker> all;

    ~Workers()
    {
        const std::lock_guard guard(mutex);
        all.clear();
    }
};

Workers workers;

} // namespace

void InBackground(std::stop_token stop, std::function<void(std::stop_token)> work)
{
    const std::lock_guard guard(workers.mutex);
    workers.all.remove_if([](const Worker& worker) { return worker.isDone.load(); });
    auto& worker = workers.all.emplace_back();
    worker.thread = std::jthread([&worker, stop, work = std::move(work)](std::stop_token own) {
        std::stop_source either;
        const std::stop_callback fromOwner(stop, [&] { either.request_stop(); });
        const std::stop_callback fromUnload(own, [&] { either.request_stop(); });
        work(either.get_token());
        worker.isDone = true;
    });
}

} // namespace native
