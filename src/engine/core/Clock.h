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

/// `slept` is time that the loop slept through with nothing moving: it moves frame time on, so that what waited is
/// due, but is no part of the frame, so that what starts to move now does not leap.
void BeginFrame(double deltaTime, double slept = 0);

/// From now on wall time starts at the given instant and moves only through `AdvanceWallTime`.
void UseSteppedWallTime(qint64 unixMilliseconds);
bool IsStepped();
void AdvanceWallTime(double seconds);

/// While held, a stepped clock moves no faster than real time: work that runs by the real clock beside the frames,
/// such as a playing clip, is given the real time that the frames stand for. Holds nest; a clock that is not stepped
/// ignores them.
void HoldToRealTime();
void ReleaseRealTime();

} // namespace engine::clock
