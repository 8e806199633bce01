#include "driver/Monkey.h"

#include "engine/app/Application.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <random>

namespace driver {
namespace {

struct Fault {
    const char* kind;
    const char* value;
};

/// Whatever the next request is: the monkey does not know what it will ask.
constexpr std::array kFaults = {Fault{"status", "500"}, Fault{"drop", ""},      Fault{"junk", ""},
                                Fault{"empty", ""},     Fault{"norecord", ""},  Fault{"refuse", "Not now"},
                                Fault{"expire", ""},    Fault{"delay", "3000"}, Fault{"mutate", "0"}};

/// The bound within which a busy overlay must go, past any request's delay.
constexpr double kOverlayBound = 40;
/// Steps in a row on a screen that offers no named control before the monkey asks whether it is dead; a splash
/// passes in far fewer.
constexpr int kNothingNamedSteps = 40;

/// The control by its own name, or by the nearest named item around it.
std::string NameOf(const QQuickItem* control)
{
    for (const QQuickItem* each = control; each; each = each->parentItem()) {
        if (!each->objectName().isEmpty())
            return (each == control ? "" : "in ") + each->objectName().toStdString();
    }
    return control->metaObject()->className();
}

/// Whether a person could reach some named control: a button, a tab, a field. A screen that offers only unnamed
/// surfaces (a splash, a scrim, or a sheet left over every control) gives them nothing to do.
bool OffersSomethingNamed(const Driver& driver)
{
    const QList<QQuickItem*> controls = driver.Controls();
    return std::any_of(controls.begin(), controls.end(),
                       [](const QQuickItem* control) { return !control->objectName().isEmpty(); });
}

/// A control that a tap reaches while the overlay is up lies above it: a popup that waits for the person.
bool OffersSomethingAbove(const Driver& driver, const QQuickItem* overlay)
{
    const QRectF covered = overlay->mapRectToScene(overlay->boundingRect());
    const QList<QQuickItem*> controls = driver.Controls();
    return std::any_of(controls.begin(), controls.end(), [&](const QQuickItem* control) {
        return !control->objectName().isEmpty() && !overlay->isAncestorOf(control) &&
               covered.contains(control->mapToScene(QPointF(control->width() / 2, control->height() / 2)));
    });
}

std::string Reachable(const Driver& driver)
{
    std::string names;
    for (const QQuickItem* control : driver.Controls())
        names += (names.empty() ? "" : ", ") + NameOf(control);
    return names.empty() ? "nothing" : names;
}

void Step(Driver*& driver, ScriptHost& host, std::mt19937& random, std::ostream& out)
{
    const auto pick = [&random](auto size) { return static_cast<decltype(size)>(random() % size); };
    const int roll = static_cast<int>(random() % 100);
    const QList<QQuickItem*> controls = driver->Controls();
    QQuickItem* control = controls.isEmpty() ? nullptr : controls[pick(controls.size())];
    if (roll < 55 && control) {
        out << "tap " << NameOf(control) << '\n';
        driver->Tap(control);
    } else if (roll < 65 && control) {
        double dx = static_cast<double>(random() % 1200) - 600;
        double dy = static_cast<double>(random() % 1600) - 800;
        // A finger stays on the screen: the drag ends at its edge.
        const double scale = engine::Application::Get().Scale();
        const QPointF from = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)) / scale;
        const QSizeF screen = QSizeF(control->window()->size()) / scale;
        const double edge = 2 / scale; // two pixels in
        dx = std::round(std::clamp(from.x() + dx, edge, screen.width() - edge) - from.x());
        dy = std::round(std::clamp(from.y() + dy, edge, screen.height() - edge) - from.y());
        out << "drag " << NameOf(control) << ' ' << dx << ' ' << dy << '\n';
        driver->Drag(control, dx, dy);
    } else if (roll < 72 && control) {
        const double dy = static_cast<double>(random() % 2000) - 1000;
        out << "wheel " << NameOf(control) << ' ' << dy << '\n';
        driver->Wheel(control, dy);
    } else if (roll < 82) {
        out << "back\n";
        driver->Back();
    } else if (roll < 86) {
        out << "pause, resume\n";
        driver->Pause();
        driver->Wait(static_cast<double>(random() % 90));
        driver->Resume();
    } else if (roll < 88 && host.sandboxOrigin) { // rare enough that a sign-in mostly gets through
        Fault fault = kFaults[pick(kFaults.size())];
        const std::string seed = std::to_string(random());
        if (std::string_view(fault.kind) == "mutate")
            fault.value = seed.c_str();
        out << "fault * " << fault.kind << ' ' << fault.value << '\n';
        PostFault(host, "*", fault.kind, fault.value);
    } else {
        const double seconds = static_cast<double>(random() % 300) / 100;
        out << "wait " << seconds << '\n';
        driver->Wait(seconds);
        driver->CheckHealth();
    }
}

} // namespace

bool IsHeldByOverlay(const Driver& driver)
{
    const QQuickItem* overlay = driver.Find("loader");
    return overlay && !OffersSomethingAbove(driver, overlay);
}

int PlayMonkey(Driver& first, ScriptHost& host, std::uint32_t seed, int steps, std::ostream& out)
{
    Driver* driver = &first;
    std::mt19937 random(seed);
    int nothingNamed = 0;
    for (int step = 1; step <= steps; ++step) {
        try {
            if (driver->HasQuit()) {
                if (!host.restart)
                    return 0;
                out << step << ": restart\n";
                driver = &host.restart();
            }
            out << step << ": ";
            Step(driver, host, random, out);
            // A sign-in waits behind the overlay for the person at the browser, whom `afterStep` plays; a popup over
            // the overlay waits for the person here, who goes on acting on it.
            const auto isClear = [&] {
                if (host.afterStep)
                    host.afterStep(*driver, step);
                return !IsHeldByOverlay(*driver);
            };
            if (!driver->WaitFor(isClear, kOverlayBound))
                throw Failure("the busy overlay stayed up\nOn screen:\n" + driver->Look().toStdString());
            // A dead screen passes every other check. One that waits for a reply, or for the person at the browser,
            // comes to life within the overlay's bound.
            nothingNamed = OffersSomethingNamed(*driver) ? 0 : nothingNamed + 1;
            const auto isAlive = [&] { return isClear() && OffersSomethingNamed(*driver); };
            if (nothingNamed >= kNothingNamedSteps && !driver->WaitFor(isAlive, kOverlayBound))
                throw Failure("nothing on screen can be reached; a tap lands only on " + Reachable(*driver) +
                              "\nOn screen:\n" + driver->Look().toStdString());
        } catch (const std::exception& failure) {
            out << "FAILED: monkey seed " << seed << " at step " << step << ": " << failure.what() << '\n';
            return step;
        }
    }
    return 0;
}

} // namespace driver
