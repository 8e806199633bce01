#pragma once

#include <QObject>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
struct Task;
}

/// What a routine waits for; made by `Seconds`, `NextFrame`, `EndOfFrame` and `Until`.
struct Wait {
    double seconds = 0;
    bool isEndOfFrame = false;
    std::function<bool()> condition;
};

Wait Seconds(double seconds);
Wait NextFrame();
Wait EndOfFrame();
namespace detail {
Wait Until(std::function<bool()> condition);
}

/// Goes on at once when the condition already holds; otherwise asks once a frame.
///
/// g++ 12 destroys a lambda written inside a `co_await` expression twice when the routine ends during that wait, so
/// such a lambda may capture only references and pointers; one that holds more (a `shared_ptr`, a text) is named
/// first: `const auto ready = [state] { ... }; co_await Until(ready);`.
template <typename Condition>
requires std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>
    Wait Until(Condition&& condition)
{
    return detail::Until(std::function<bool()>(std::forward<Condition>(condition)));
}

/// Steps over time, as a coroutine that can `co_await` a `Wait` or another routine. It runs once it is started.
/// Take parameters by value, and do not write one as a capturing lambda: the captures would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::Task* task = nullptr;
        Handle caller;
        std::exception_ptr failure;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
        };
        struct Pause {
            detail::Task* task;
            bool isOver;
            bool await_ready() const { return isOver; }
            void await_suspend(Handle self) const;
            void await_resume() const {}
        };
        struct Call : std::suspend_always {
            Handle callee;
            Handle await_suspend(Handle self) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Pause await_transform(Wait wait);
        Call await_transform(const Routine& routine) { return {{}, routine.m_handle}; }
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine();

private:
    friend struct detail::Task;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// Refers to a started routine, without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Task> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<detail::Task> m_task;
};

/// Runs the routine up to its first wait. It goes on, whether or not the owner is shown, until the owner ends.
RoutineHandle StartRoutine(const QObject* owner, Routine routine);
void StopRoutines(const QObject* owner);

RoutineHandle After(const QObject* owner, double seconds, std::function<void()> action);
RoutineHandle AtEndOfFrame(const QObject* owner, std::function<void()> action);
/// A timed repeat that does not drift.
RoutineHandle Every(const QObject* owner, double firstDelay, double interval, std::function<void()> action);

/// The frame's two passes.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();
/// Seconds of frame time until a routine is due: 0 when one waits for the next frame or asks a condition each frame,
/// infinity when none waits at all.
double SecondsToNextRoutine();

} // namespace engine
