#pragma once

#include <QObject>

#include <functional>

/// The main thread's job queue, run once a frame, and the work that is kept off that thread.
namespace engine::jobs {

using Job = std::function<void()>;

/// Safe on any thread. A job queued by a job runs in the same pass, after those already waiting.
void Enqueue(Job job);
/// The same on the main thread, for a job that is dropped when its owner has gone.
void Enqueue(const QObject* owner, Job job);

/// Runs `work` on a pool thread; the job that it returns is then queued for the main thread.
void RunInBackground(std::function<Job()> work);
/// Blocks until all background work has handed in its job.
void WaitForBackground();
/// How many pieces of background work have not handed in their job yet.
int InBackground();
/// Blocks until a piece of background work hands in its job, or the time has passed; at once when none is running.
/// A stepped clock gives background work real time with it, as it gives requests.
void WaitForBackgroundActivity(int milliseconds);

void RunQueued();
/// Whether a job waits for the next pass.
bool HasQueued();

} // namespace engine::jobs
