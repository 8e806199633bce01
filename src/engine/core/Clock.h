#pragma once

#include <QDateTime>

/// The one clock, for frame time and wall time alike. It follows the system's unless a test steps it.
namespace engine::clock {

/// Seconds of frame time since the start; it stands still while the app is paused.
double Time();
/// Seconds that the current frame covers.
double DeltaTime();
qint64 FrameCount();

qint64 UnixMilliseconds();
QDateTime UtcNow();

void BeginFrame(double deltaTime);

/// From now on wall time starts at the given instant and moves only through `AdvanceWallTime`.
void UseSteppedWallTime(qint64 unixMilliseconds);
bool IsStepped();
void AdvanceWallTime(double seconds);

} // namespace engine::clock
