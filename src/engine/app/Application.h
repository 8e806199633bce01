#pragma once

#include "engine/core/Event.h"

#include <QSize>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace engine {

/// The window, its canvas and the frame. One exists while the app runs; the caller makes the QGuiApplication first.
///
/// A frame: pending components wake, finished requests are delivered, components update, routines and tweens move,
/// the job queue runs, components update late, end-of-frame routines run, and what was destroyed is deleted.
/// A frame in which nothing changed repaints nothing.
class Application {
public:
    struct Options {
        /// Logical pixels; the canvas is 1080 units wide whatever the width.
        QSize windowSize{405, 877};
        /// Frames move only through `Step`, Qt's animations with them, and wall time starts at the given instant.
        bool isStepped = false;
        qint64 steppedStartUnixMilliseconds = 1798761600000; // 2027-01-01
        QString title = "Trelm";
    };

    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Get();
    static bool Exists();

    QQmlEngine& Qml();
    QQuickWindow& Window();
    /// The item that scenes are loaded into: 1080 units wide, as high as the window's shape makes it.
    QQuickItem& Canvas();
    double CanvasHeight() const;
    /// Canvas units a logical pixel.
    double Scale() const;

    void Show();
    /// Runs frames in real time until `Quit`; returns the exit code.
    int Run();
    /// Runs one frame that covers the given time, then lets Qt deliver events and draw.
    void Step(double seconds = 1.0 / 60);
    void Quit(int exitCode = 0);
    bool IsQuitting() const;
    /// The code that `Quit` was given; 0 before.
    int ExitCode() const;

    /// Minimising is a pause; a paused app runs no frames and its clock stands still.
    void SetPaused(bool paused);

    void Resize(QSize windowSize);
    /// Raises the window and gives it the keyboard, as a phone brings an app back when a page it opened hands over.
    void BringToFront();

    /// Raised on Escape and the system's back action.
    static inline Event<> onBack;
    static inline Event<bool> onPause;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace engine
