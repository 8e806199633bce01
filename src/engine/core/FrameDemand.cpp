/*
 * Holds one flag for a wanted frame and a waker for the sleeping loop.
 */
#include "engine/core/FrameDemand.h"

#include <atomic>
#include <mutex>

namespace engine::frames {
namespace {

std::atomic<bool> g_isRequested = false;
std::mutex g_wakerMutex;
std::function<void()> g_waker;

} // namespace

void Request()
{
    // Of ten requests before the next TakeRequest, the first finds false here and calls the waker.
    if (g_isRequested.exchange(true))
        return;
    const std::lock_guard lock(g_wakerMutex);
    if (g_waker)
        g_waker();
}

bool IsRequested()
{
    return g_isRequested;
}

void TakeRequest()
{
    g_isRequested = false;
}

void SetWaker(std::function<void()> waker)
{
    const std::lock_guard lock(g_wakerMutex);
    g_waker = std::move(waker);
}

} // namespace engine::frames
