#include "engine/app/Application.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQuick/private/qquickwindow_p.h>

#include <algorithm>
#include <cmath>

extern void qml_register_types_Trelm_Engine();

namespace engine {
namespace {

constexpr double kCanvasSide = 1080;
/// The widest phone, in logical pixels: no window draws the canvas larger than that phone would.
constexpr double kWidestPhone = 430;
constexpr double kLongestFrame = 0.1;
constexpr double kFrameSeconds = 1.0 / 60;

Application* g_application = nullptr;

/// Qt's animations move with the stepped clock rather than with real time.
class SteppedAnimationDriver : public QAnimationDriver {
public:
    void Advance(double seconds)
    {
        m_milliseconds += qRound64(seconds * 1000);
        advance();
    }
    qint64 elapsed() const override { return m_milliseconds; }

private:
    qint64 m_milliseconds = 0;
};

bool IsPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

struct Application::Private : QObject {
    Options options;
    QQmlEngine qml;
    std::unique_ptr<SteppedAnimationDriver> animationDriver;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas = nullptr;
    /// The next frame: a sixtieth of a second after the last while anything moves, else when a routine is due.
    QTimer timer;
    QElapsedTimer sinceFrame;
    bool isRunning = false;
    /// Whether the last frame left nothing moving: the next one moves the clock on by all the time since.
    bool isAsleep = false;
    bool isPaused = false;
    bool isQuitting = false;
    int exitCode = 0;

    void Frame(double seconds, double slept = 0)
    {
        clock::BeginFrame(seconds, slept);
        ComponentLoop::WakePending();
        scenes::RaiseLoaded();
        log::Catching([] { http::Poll(); });
        ComponentLoop::Update();
        ResumeRoutines();
        Tween::AdvanceAll(seconds);
        jobs::RunQueued();
        ComponentLoop::WakePending();
        ComponentLoop::LateUpdate();
        ResumeEndOfFrameRoutines();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Whatever asks for the next frame: a request, a job, a transfer in flight, a held press, a component or scene
    /// to wake, or a routine that waits a frame or asks each frame.
    static bool IsFrameWanted()
    {
        return frames::IsRequested() || jobs::HasQueued() || http::InFlight() > 0 || input::IsPressed();
    }

    void RunFrame()
    {
        if (isPaused || isQuitting)
            return;
        const double elapsed = sinceFrame.restart() / 1000.0;
        // A stall is cut short, so that what moves does not leap. A sleep with nothing moving is no stall: it moves
        // the clock on for what waited, and what starts to move now moves by one frame.
        const double seconds = std::min(elapsed, isAsleep ? kFrameSeconds : kLongestFrame);
        frames::TakeRequest();
        Frame(seconds, isAsleep ? elapsed - seconds : 0);
        isAsleep = !IsFrameWanted() && SecondsToNextRoutine() > 0;
        Schedule();
    }

    /// Sets the timer for the next frame, or lets the loop sleep until something wakes it.
    void Schedule()
    {
        if (!isRunning || isPaused || isQuitting) {
            timer.stop();
            return;
        }
        double wait = IsFrameWanted() ? 0 : SecondsToNextRoutine();
        if (std::isinf(wait)) {
            timer.stop();
            return;
        }
        const double sinceLast = sinceFrame.elapsed() / 1000.0;
        wait = std::max(std::max(wait, kFrameSeconds) - sinceLast, 0.0);
        const int milliseconds = static_cast<int>(std::ceil(wait * 1000));
        if (!timer.isActive() || timer.remainingTime() > milliseconds)
            timer.start(milliseconds);
    }

    void Layout()
    {
        // The shorter side spans 1080 units, so a phone held upright is 1080 wide. A window larger than a phone
        // keeps a phone's scale and shows more of the canvas instead of drawing it bigger.
        const double shorter = std::max(std::min(window->width(), window->height()), 1);
        const double scale = std::min(shorter, kWidestPhone) / kCanvasSide;
        canvas->setTransformOrigin(QQuickItem::TopLeft);
        canvas->setScale(scale);
        canvas->setSize({window->width() / scale, window->height() / scale});
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window.get())
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Close) {
            g_application->Quit(exitCode);
            return false;
        }
        if (!IsPointerEvent(type))
            return false;
        if (!input::IsEnabled())
            return true;
        frames::Request();
        if (auto* mouse = dynamic_cast<QMouseEvent*>(event); mouse && type != QEvent::MouseButtonDblClick) {
            input::Observe(mouse->position(), mouse->buttons() & Qt::LeftButton, type == QEvent::MouseButtonPress,
                           type == QEvent::MouseButtonRelease);
        }
        if (auto* key = dynamic_cast<QKeyEvent*>(event); key && type == QEvent::KeyPress) {
            // The phone's back key; on a desktop Escape, and Tab as well, which has no focus to move here.
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back || key->key() == Qt::Key_Tab) {
                onBack.Raise();
                return true;
            }
        }
        return false;
    }
};

Application::Application(const Options& options) : d(std::make_unique<Private>())
{
    Q_ASSERT(!g_application);
    g_application = this;
    d->options = options;
    if (options.isStepped) {
        clock::UseSteppedWallTime(options.steppedStartUnixMilliseconds);
        d->animationDriver = std::make_unique<SteppedAnimationDriver>();
        d->animationDriver->install();
    }
    qml_register_types_Trelm_Engine();
    d->qml.addImportPath("qrc:/");
    d->window = std::make_unique<QQuickWindow>();
    d->window->setTitle(options.title);
    d->window->resize(options.windowSize);
    d->window->setColor(Qt::black);
    d->canvas = new QQuickItem(d->window->contentItem());
    d->canvas->setObjectName("canvas");
    d->Layout();
    QObject::connect(d->window.get(), &QWindow::widthChanged, d.get(), [this] { d->Layout(); });
    QObject::connect(d->window.get(), &QWindow::heightChanged, d.get(), [this] { d->Layout(); });
    QObject::connect(d->window.get(), &QWindow::visibilityChanged, d.get(),
                     [this](QWindow::Visibility visibility) { SetPaused(visibility == QWindow::Minimized); });
    d->window->installEventFilter(d.get());

    d->timer.setTimerType(Qt::PreciseTimer);
    d->timer.setSingleShot(true);
    QObject::connect(&d->timer, &QTimer::timeout, d.get(), [this] { d->RunFrame(); });
    // A drawn frame may have moved what components follow: they see the next frame of ours.
    QObject::connect(d->window.get(), &QQuickWindow::frameSwapped, d.get(), [] { frames::Request(); });
}

Application::~Application()
{
    http::Shutdown();
    // Scenes go before the engine that made them.
    for (QQuickItem* child : d->canvas->childItems())
        delete child;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d->window.reset();
    if (d->animationDriver)
        d->animationDriver->uninstall();
    g_application = nullptr;
}

Application& Application::Get()
{
    Q_ASSERT(g_application);
    return *g_application;
}

bool Application::Exists()
{
    return g_application != nullptr;
}

QQmlEngine& Application::Qml()
{
    return d->qml;
}

QQuickWindow& Application::Window()
{
    return *d->window;
}

QQuickItem& Application::Canvas()
{
    return *d->canvas;
}

double Application::CanvasWidth() const
{
    return d->canvas->width();
}

double Application::CanvasHeight() const
{
    return d->canvas->height();
}

double Application::Scale() const
{
    return d->canvas->scale();
}

void Application::Show()
{
    d->window->show();
}

int Application::Run()
{
    d->sinceFrame.start();
    d->isRunning = true;
    // Another thread's request wakes the main thread, which then looks again at what is due.
    frames::SetWaker([context = QPointer<QObject>(d.get())] {
        QMetaObject::invokeMethod(
            context, [] {}, Qt::QueuedConnection);
    });
    // Whatever Qt delivered (input, a signal, a finished request) may have made something due.
    const QMetaObject::Connection looking =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, d.get(),
                         [this] { d->Schedule(); });
    // The first frame comes a frame after the start: the start-up that it begins would delay Qt's first picture.
    d->timer.start(1000 / 60);
    QGuiApplication::exec();
    QObject::disconnect(looking);
    frames::SetWaker({});
    d->isRunning = false;
    d->timer.stop();
    return d->exitCode;
}

void Application::Step(double seconds)
{
    if (d->animationDriver)
        d->animationDriver->Advance(seconds);
    if (clock::IsStepped())
        clock::AdvanceWallTime(seconds);
    if (!d->isPaused)
        d->Frame(seconds);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A shown frame lays the scene out; a stepped one must too, or what the next reads of sizes and places would
    // depend on whether the render loop, which runs by the wall clock, has come round yet.
    if (d->animationDriver)
        QQuickWindowPrivate::get(d->window.get())->polishItems();
}

void Application::Quit(int exitCode)
{
    if (d->isQuitting)
        return;
    d->isQuitting = true;
    d->exitCode = exitCode;
    ComponentLoop::BroadcastQuit();
    QCoreApplication::exit(exitCode);
}

bool Application::IsQuitting() const
{
    return d->isQuitting;
}

int Application::ExitCode() const
{
    return d->exitCode;
}

void Application::SetPaused(bool paused)
{
    if (d->isPaused == paused || d->isQuitting)
        return;
    d->isPaused = paused;
    ComponentLoop::BroadcastPause(paused);
    onPause.Raise(paused);
    // The clock stands still while paused: the first frame after covers no more than a frame.
    d->sinceFrame.restart();
    d->Schedule();
}

void Application::Resize(QSize windowSize)
{
    d->window->resize(windowSize);
    d->Layout();
}

void Application::BringToFront()
{
    d->window->raise();
    d->window->requestActivate();
}

} // namespace engine
