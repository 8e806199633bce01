#pragma once

#include <functional>

namespace native {

/// The one lock over all three libraries' state. Every entry runs under it; it nests.
class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

/// Runs `work` as soon as this thread has let go of the lock, before its entry returns.
///
/// Every call into the program goes through here: the program calls entries while it holds locks of its own, so
/// calling it under ours could deadlock.
void AfterUnlock(std::function<void()> work);

} // namespace native
