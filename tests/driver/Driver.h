#pragma once

#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

class QQuickItem;

namespace engine {
class Application;
}

namespace driver {

/// A step that could not be done, with what was on screen.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Works the running app as a person would: pointer and key events where a control is drawn, on the stepped clock.
/// A covered, disabled, hidden or off-screen control fails. A QML warning, or a text key shown raw, fails any step.
///
/// A target is a control's object name, or a visible text in double quotes; `[N]` picks the N-th match from 1.
class Driver {
public:
    /// Steps the application, which must have been made stepped.
    explicit Driver(engine::Application& application);
    ~Driver();

    /// Runs frames that cover the time; while requests are in flight it also gives them real time to finish.
    void Wait(double seconds);
    /// Runs frames until nothing is in flight and nothing moves, at most for the given time.
    void Settle(double seconds = 2);

    void Tap(const QString& target);
    void Type(const QString& target, const QString& text);
    /// In canvas units, y pointing down as on screen.
    void Drag(const QString& target, double dx, double dy);
    void Wheel(const QString& target, double dy);

    /// The controls that a tap would reach now: shown, enabled, on screen and uncovered at their centre.
    QList<QQuickItem*> Controls() const;
    /// The same acts on a control that `Controls` gave.
    void Tap(QQuickItem* control);
    void Drag(QQuickItem* control, double dx, double dy);
    void Wheel(QQuickItem* control, double dy);
    void Back();
    void Pause();
    void Resume();
    /// Whether the app has asked to quit, as Back at the root may.
    bool HasQuit() const;

    /// Waits, within the bound, for the target to be shown; throws otherwise.
    void Expect(const QString& target, double seconds = 10);
    void Absent(const QString& target, double seconds = 10);
    /// Frames until the condition holds, within the bound in both stepped and real seconds.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    bool Shows(const QString& target);

    /// The visible texts and the named controls, in drawing order.
    QString Look() const;
    QStringList VisibleTexts() const;
    void Shot(const QString& path);

    /// Found and shown, or null.
    QQuickItem* Find(const QString& target) const;

    /// Throws for what went wrong since the last step: QML warnings and raw keys.
    void CheckHealth();

    /// The warnings caught since the last step.
    struct Messages;

private:
    QQuickItem* Reachable(const QString& target);
    /// Why a person could not tap the item now, or empty when they could.
    QString Unreachable(QQuickItem* item) const;
    QPointF CentreOf(QQuickItem* item) const;
    [[noreturn]] void Fail(const QString& message) const;

    engine::Application& m_application;
    std::unique_ptr<Messages> m_messages;
};

} // namespace driver
