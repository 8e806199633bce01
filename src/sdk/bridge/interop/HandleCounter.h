#pragma once

#include "sdk/bridge/Types.h"
#include "sdk/bridge/interop/Warning.h"

#include <mutex>

namespace velk {

/// Issues every 32-bit value but 0 and -1, in a circle. Safe on any thread.
class HandleCounter {
public:
    explicit HandleCounter(Handle first = 1) : m_next(first) {}

    Handle Draw()
    {
        const std::lock_guard lock(m_lock);
        if (static_cast<Handle>(m_next) == -1) {
            Warn("Used too many handles, starting from values which may overlap existing values.");
            m_next = 1;
        }
        return static_cast<Handle>(m_next++);
    }

private:
    std::mutex m_lock;
    std::uint32_t m_next;
};

} // namespace velk
