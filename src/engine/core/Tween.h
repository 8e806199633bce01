#pragma once

#include <QEasingCurve>
#include <QObject>

#include <functional>
#include <memory>

namespace engine {

/// A handle to a number that moves over frame time, or to a sequence of such. It plays from the next frame on and
/// ends with its target. The default ease is out-quad, linear for a sequence.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Value(const QObject* target, double from, double to, double seconds, std::function<void(double)> set);
    /// Moves a numeric property ("opacity", "scale", "x") from what it holds when the tween begins.
    static Tween Property(QObject* target, const char* name, double to, double seconds);
    static Tween Sequence(const QObject* target);

    /// Stops the target's tweens where they are, without completing them.
    static void KillAll(const QObject* target);
    static void AdvanceAll(double seconds);

    Tween& SetEase(const QEasingCurve& curve);
    Tween& SetDelay(double seconds);
    Tween& SetLoops(int count, Loop loop = Loop::Restart);
    Tween& OnComplete(std::function<void()> action);

    /// A sequence takes over the tween, set up as it is, and plays it after all that it holds.
    Tween& Append(const Tween& step);
    /// The same, but together with the step appended last.
    Tween& Join(const Tween& step);
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(std::function<void()> action);

    bool IsActive() const;
    void Kill();

    struct State;

private:
    explicit Tween(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

/// The back-out ease with a given overshoot.
QEasingCurve OutBack(double overshoot);

} // namespace engine
