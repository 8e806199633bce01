#include "native/core/Lock.h"

#include <mutex>
#include <utility>
#include <vector>

namespace native {
namespace {

using Backlog = std::vector<std::function<void()>>;

std::mutex mutex;
thread_local int depth = 0;
thread_local Backlog* backlog = nullptr; // a pointer, as entries still run after a thread's locals have ended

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
