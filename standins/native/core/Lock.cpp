#include "native/core/Lock.h"

#include <mutex>
#include <utility>
#include <vector>

namespace native {
namespace {

using Backlog = std::vector<std::function<void()>>;

std::mutex mutex;
// The libraries are loaded while the program runs; these two take the room that each thread keeps for such
// libraries' locals, so that reading them never goes through the loader's dynamic blocks, which the leak checker
// misreads once the program has loaded enough libraries of its own.
thread_local __attribute__((tls_model("initial-exec"))) int depth = 0;
// A pointer, as entries still run after a thread's locals have ended.
thread_local __attribute__((tls_model("initial-exec"))) Backlog* backlog = nullptr;

} // namespace

Lock::Lock()
{
    if (depth++ == 0)
        mutex.lock();
}

Lock::~Lock()
{
    if (--depth > 0)
        return;
    mutex.unlock();
    if (Backlog* const due = std::exchange(backlog, nullptr)) {
        for (auto& work : *due)
            std::exchange(work, nullptr)();
        delete due;
    }
}

void AfterUnlock(std::function<void()> work)
{
    const Lock lock;
    if (!backlog)
        backlog = new Backlog;
    backlog->push_back(std::move(work));
}

} // namespace native
