#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine::clock {
namespace {

double g_time = 0;
double g_deltaTime = 0;
qint64 g_frameCount = 0;
std::atomic<bool> g_isStepped = false;
std::atomic<qint64> g_steppedMicroseconds = 0;
// The real time and the stepped time at which the outermost hold began.
int g_realTimeHolds = 0;
std::chrono::steady_clock::time_point g_heldSince;
qint64 g_heldFromMicroseconds = 0;

} // namespace

double Time()
{
    return g_time;
}

double DeltaTime()
{
    return g_deltaTime;
}

qint64 FrameCount()
{
    return g_frameCount;
}

qint64 UnixMilliseconds()
{
    return g_isStepped ? g_steppedMicroseconds / 1000 : QDateTime::currentMSecsSinceEpoch();
}

QDateTime UtcNow()
{
    return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds(), Qt::UTC);
}

void BeginFrame(double deltaTime, double slept)
{
    g_deltaTime = deltaTime;
    g_time += slept + deltaTime;
    ++g_frameCount;
}

void UseSteppedWallTime(qint64 unixMilliseconds)
{
    g_steppedMicroseconds = unixMilliseconds * 1000;
    g_isStepped = true;
}

bool IsStepped()
{
    return g_isStepped;
}

void AdvanceWallTime(double seconds)
{
    g_steppedMicroseconds += std::llround(seconds * 1e6);
    if (g_realTimeHolds > 0)
        std::this_thread::sleep_until(g_heldSince +
                                      std::chrono::microseconds(g_steppedMicroseconds - g_heldFromMicroseconds));
}

void HoldToRealTime()
{
    if (g_realTimeHolds++ > 0)
        return;
    g_heldSince = std::chrono::steady_clock::now();
    g_heldFromMicroseconds = g_steppedMicroseconds;
}

void ReleaseRealTime()
{
    if (g_realTimeHolds > 0)
        --g_realTimeHolds;
}

} // namespace engine::clock
