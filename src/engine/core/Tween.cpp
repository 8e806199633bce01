/*
 * Moves tweens along by frame time. AdvanceAll adds the frame's seconds to the states in g_playing
 * and calls Seek, which works out round and progress; Show eases the progress, then sets a value
 * or seeks the steps of a sequence. A step that joins a sequence leaves g_playing and takes its
 * time from the sequence. Handles share their State with these lists, and clearing its target
 * stops it.
 */
#include "engine/core/Tween.h"

#include "engine/core/FrameDemand.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

struct Tween::State {
    struct Step {
        double at;
        std::shared_ptr<State> state;
    };

    // An endless tween counts as one round, which is the room a sequence gives it.
    double Length() const { return delay + duration * (loops == kForever ? 1 : loops); }

    /// Shows the tween as it stands `time` seconds after its start, and completes it at its end.
    void Seek(double time)
    {
        constexpr double kRoundingError = 1e-6;
        if (time < delay || !IsAlive(target))
            return;
        const bool isAtEnd = loops != kForever && time + kRoundingError >= Length();
        // A sequence goes on seeking its finished steps; this keeps their onComplete from running
        // again.
        if (isAtEnd && isComplete)
            return;
        // With delay 1, duration 2 and three loops, time 4.5 gives 1.75: round 1, progress 0.75,
        // which Yoyo shows as 0.25. A duration of 0 counts as played, without dividing.
        const double played = duration > 0 ? (time - delay) / duration : 1;
        const int round = isAtEnd ? loops - 1 : static_cast<int>(played);
        // Finishes the old round, so that late steps reach their end and their callbacks run, then
        // makes the steps playable again.
        if (round != currentRound && loop == Loop::Restart) {
            Show(1);
            Rewind();
        }
        currentRound = round;
        const double progress = isAtEnd ? 1 : played - round;
        Show(loop == Loop::Yoyo && round % 2 ? 1 - progress : progress);
        // Set before the callback, which therefore sees IsActive as false. The target is asked
        // again because Show may have ended it.
        isComplete = isAtEnd;
        if (isComplete && onComplete && IsAlive(target))
            onComplete();
    }

    void Show(double progress)
    {
        const double eased = ease.valueForProgress(progress);
        if (apply)
            apply(eased);
        // At eased 0.5 of 4 seconds, a step placed at 1.5 is sought at 0.5; one not yet begun gets
        // a negative time and returns. The target is checked before each step, as the one before
        // may have ended it.
        for (size_t i = 0; i < steps.size() && IsAlive(target); ++i)
            steps[i].state->Seek(eased * duration - steps[i].at);
    }

    void Rewind()
    {
        for (const Step& step : steps) {
            step.state->isComplete = false;
            step.state->currentRound = 0;
            step.state->Rewind();
        }
    }

    QPointer<const QObject> target;
    double duration = 0;
    std::function<void(double)> apply;
    QEasingCurve ease = QEasingCurve::OutQuad;
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    // Where the last appended step begins, and so where Join puts the next.
    double lastAppendAt = 0;
    double elapsed = 0;
    int currentRound = 0;
    bool isComplete = false;
};

namespace {

// Owns the tweens that play by themselves, so one runs on without a handle being kept.
std::vector<std::shared_ptr<Tween::State>> g_playing;

} // namespace

Tween::Tween(std::shared_ptr<State> state) : m_state(std::move(state))
{
    g_playing.push_back(m_state);
    frames::Request();
}

Tween Tween::Value(const QObject* target, double from, double to, double seconds, std::function<void(double)> set)
{
    auto apply = [from, to, set = std::move(set)](double t) { set(std::lerp(from, to, t)); };
    return Tween(std::make_shared<State>(State{target, seconds, std::move(apply)}));
}

Tween Tween::Property(QObject* target, const char* name, double to, double seconds)
{
    // The start value is read at the first apply, after any delay, and kept for later rounds. The
    // name is held as a bare pointer and must outlive the tween.
    return Value(target, 0, 1, seconds, [target, name, to, from = std::optional<double>()](double t) mutable {
        if (!from)
            from = target->property(name).toDouble();
        target->setProperty(name, std::lerp(*from, to, t));
    });
}

Tween Tween::Sequence(const QObject* target)
{
    return Tween(std::make_shared<State>(State{.target = target, .ease = QEasingCurve::Linear}));
}

void Tween::KillAll(const QObject* target)
{
    for (const auto& state : g_playing) {
        // Cleared, not erased: AdvanceAll may be working on a snapshot that still holds the state.
        if (state->target == target)
            state->target = nullptr;
        for (const State::Step& step : state->steps) {
            if (step.state->target == target)
                step.state->target = nullptr;
        }
    }
}

void Tween::AdvanceAll(double seconds)
{
    // Tweens made by a callback join g_playing, not this copy, and first move at the next call.
    const auto snapshot = g_playing;
    for (const auto& state : snapshot)
        log::Catching([&] { state->Seek(state->elapsed += seconds); });
    std::erase_if(g_playing, [](const auto& state) { return state->isComplete || !IsAlive(state->target); });
    if (!g_playing.empty())
        frames::Request();
}

Tween& Tween::SetEase(const QEasingCurve& curve)
{
    m_state->ease = curve;
    return *this;
}

Tween& Tween::SetDelay(double seconds)
{
    m_state->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop)
{
    m_state->loops = count;
    m_state->loop = loop;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    m_state->onComplete = std::move(action);
    return *this;
}

Tween& Tween::Append(const Tween& step)
{
    m_state->lastAppendAt = m_state->duration;
    return Join(step);
}

Tween& Tween::Join(const Tween& step)
{
    // Left in the list, the step would also be advanced on its own clock.
    std::erase(g_playing, step.m_state);
    m_state->steps.push_back({m_state->lastAppendAt, step.m_state});
    // The length is taken now, so set the step's delay and loops beforehand. Joining 3 seconds to
    // a 2-second step at 0 makes the duration 3, where the next Append begins.
    m_state->duration = std::max(m_state->duration, m_state->lastAppendAt + step.m_state->Length());
    return *this;
}

Tween& Tween::AppendInterval(double seconds)
{
    // A Join after this starts together with the interval, not after it.
    m_state->lastAppendAt = m_state->duration;
    m_state->duration += seconds;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action)
{
    // An empty sequence has length 0, so it completes, and calls the action, as soon as its place
    // is reached.
    return Append(Sequence(m_state->target).OnComplete(std::move(action)));
}

bool Tween::IsActive() const
{
    return m_state && !m_state->isComplete && IsAlive(m_state->target);
}

void Tween::Kill()
{
    // A default-made handle has no state; here and in IsActive that is allowed, while the setters
    // need one.
    if (m_state)
        m_state->target = nullptr;
}

QEasingCurve OutBack(double overshoot)
{
    QEasingCurve curve(QEasingCurve::OutBack);
    curve.setOvershoot(overshoot);
    return curve;
}

} // namespace engine
