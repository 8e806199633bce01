/*
 * Drives coroutines from the frame loop through one list of tasks. StartRoutine wraps the
 * outermost routine in a Task and runs it to its first wait; await_transform leaves that wait in
 * the task, and the frame's two passes resume what is due. Routines that await one another share
 * one task. A task whose owner is null or ended is not resumed again, and the next pass drops it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Sixty sixtieths of a second must count as a second.
constexpr double kRoundingError = 1e-6;

} // namespace

struct detail::Task {
    Task(const QObject* owner, Routine started) : owner(owner), routine(std::move(started)), current(routine.m_handle)
    {
        // Routines awaited later get this pointer from their caller, in Call::await_suspend.
        current.promise().task = this;
    }

    bool IsRunning() const { return IsAlive(owner) && !routine.m_handle.done(); }

    bool IsDue(bool isEndOfFrame) const
    {
        // The two passes keep apart: a timed or conditional wait is not due at the end of the
        // frame.
        if (isEndOfFrame || wait.isEndOfFrame)
            return isEndOfFrame == wait.isEndOfFrame;
        if (wait.condition)
            return wait.condition();
        // The frame must be a later one, so Seconds(0) still waits a frame. Seconds(1) begun at
        // time 5 is due in the first frame from 5.999999 on.
        return clock::FrameCount() > waitFrame && clock::Time() + kRoundingError >= waitStart + wait.seconds;
    }

    /// Frame time until it is due; 0 for the next frame.
    double SecondsToDue() const
    {
        if (wait.isEndOfFrame || wait.condition)
            return 0;
        return std::max(waitStart + wait.seconds - kRoundingError - clock::Time(), 0.0);
    }

    void Resume()
    {
        current.resume();
        // A nested failure climbs through Call::await_resume first; what the outermost routine
        // leaves uncaught is thrown to the caller's Catching.
        if (routine.m_handle.done() && routine.m_handle.promise().failure)
            std::rethrow_exception(routine.m_handle.promise().failure);
    }

    QPointer<const QObject> owner;
    Routine routine;
    Routine::Handle current; // the innermost of the routines that await one another
    Wait wait;
    double waitStart = 0;
    qint64 waitFrame = 0;
};

namespace {

std::vector<std::shared_ptr<detail::Task>> g_tasks;

void ResumeDue(bool isEndOfFrame)
{
    // A copy, since a resumed routine may start another and so grow g_tasks.
    auto snapshot = g_tasks;
    for (const auto& task : snapshot) {
        log::Catching([&] {
            if (task->IsRunning() && task->IsDue(isEndOfFrame))
                task->Resume();
        });
    }
    // The snapshot keeps the ended ones until the list is whole again: their locals may start routines as they go.
    snapshot = g_tasks;
    std::erase_if(g_tasks, [](const auto& task) { return !task->IsRunning(); });
}

Routine CallAfter(Wait wait, std::function<void()> action)
{
    co_await wait;
    if (action)
        action();
}

Routine Repeat(double firstDelay, double interval, std::function<void()> action)
{
    // Counting from the due time keeps the beat: if the run due at 1 comes at 1.02, the next waits
    // 0.98. Runs missed in a long frame are made up one a frame.
    for (double due = clock::Time() + firstDelay;; due += interval) {
        co_await Seconds(due - clock::Time());
        log::Catching(action);
    }
}

} // namespace

Wait Seconds(double seconds)
{
    return {.seconds = seconds};
}

Wait NextFrame()
{
    return {};
}

Wait EndOfFrame()
{
    return {.isEndOfFrame = true};
}

Wait detail::Until(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait)
{
    // One wait is enough for a whole chain of routines, as the innermost alone is waiting.
    task->wait = std::move(wait);
    task->waitStart = clock::Time();
    task->waitFrame = clock::FrameCount();
    // A condition that holds now skips the suspension. IsRunning comes first, so a stopped routine
    // suspends here without its condition being asked.
    return {task, task->wait.condition && task->IsRunning() && task->wait.condition()};
}

void Routine::promise_type::Pause::await_suspend(Handle self) const
{
    // The next Resume enters this routine directly, however deeply it is nested.
    task->current = self;
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Handle self) noexcept
{
    const promise_type& promise = self.promise();
    // A finished routine passes control straight to the one awaiting it. With no caller, or once
    // the task was stopped, control returns to Resume instead.
    if (promise.caller && promise.task->IsRunning())
        return promise.caller;
    return std::noop_coroutine();
}

Routine::Handle Routine::promise_type::Call::await_suspend(Handle self) const
{
    callee.promise().task = self.promise().task;
    callee.promise().caller = self;
    return callee;
}

void Routine::promise_type::Call::await_resume() const
{
    if (callee.promise().failure)
        std::rethrow_exception(callee.promise().failure);
}

Routine::~Routine()
{
    // The coroutine frame stays until here because final_suspend suspends; done() and the failure
    // are read from it after the end.
    if (m_handle)
        m_handle.destroy();
}

bool RoutineHandle::IsRunning() const
{
    const auto task = m_task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop()
{
    // Not destroyed here, as the routine may be the one running.
    if (const auto task = m_task.lock())
        task->owner = nullptr;
}

RoutineHandle StartRoutine(const QObject* owner, Routine routine)
{
    if (!IsAlive(owner))
        return {};
    const auto task = std::make_shared<detail::Task>(owner, std::move(routine));
    // Listed before its first step, so that StopRoutines called within that step finds it.
    g_tasks.push_back(task);
    log::Catching([&] { task->Resume(); });
    return RoutineHandle(task);
}

void StopRoutines(const QObject* owner)
{
    for (const auto& task : g_tasks) {
        if (task->owner == owner)
            task->owner = nullptr;
    }
}

RoutineHandle After(const QObject* owner, double seconds, std::function<void()> action)
{
    return StartRoutine(owner, CallAfter(Seconds(seconds), std::move(action)));
}

RoutineHandle AtEndOfFrame(const QObject* owner, std::function<void()> action)
{
    return StartRoutine(owner, CallAfter(EndOfFrame(), std::move(action)));
}

RoutineHandle Every(const QObject* owner, double firstDelay, double interval, std::function<void()> action)
{
    return StartRoutine(owner, Repeat(firstDelay, interval, std::move(action)));
}

void ResumeRoutines()
{
    ResumeDue(false);
}

void ResumeEndOfFrameRoutines()
{
    ResumeDue(true);
}

double SecondsToNextRoutine()
{
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& task : g_tasks) {
        if (task->IsRunning())
            soonest = std::min(soonest, task->SecondsToDue());
    }
    return soonest;
}

} // namespace engine
