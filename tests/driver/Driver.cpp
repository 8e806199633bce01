/*
 * Acts as a person at the app's window: finds items by name or text, taps, types, drags and
 * scrolls, and moves the stepped clock on frame by frame. A target is parsed, searched for among
 * the visible items in paint order, and checked to be reachable before the input is sent. Wait is
 * the one place that steps the application; the other waits are built on it. CheckHealth turns
 * collected QML warnings and raw text keys into failures, and Fail throws with a listing of the
 * screen.
 */
#include "driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/core/Jobs.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

namespace driver {
namespace {

/// Writes the picture as a PNG file. Not through Qt's image writer: to write any format, that one first asks every
/// image-format plugin whether it can, and so loads them all into the app under test, which a player's app never does.
bool WritePng(QImage rgba, const QString& path)
{
    // A window that could not be grabbed gives a null image, which Shot then reports as a picture
    // not saved.
    if (rgba.isNull())
        return false;
    // In place, as the window's picture has four bytes a pixel too: a copy would add a window's worth to the peak.
    rgba.convertTo(QImage::Format_RGBA8888);
    // libpng's simplified interface needs the structure zeroed and its version set before anything
    // else.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba.width());
    image.height = static_cast<png_uint_32>(rgba.height());
    image.format = PNG_FORMAT_RGBA;
    // The 0 asks for no conversion to 8 bits, which the pixels have already. The row length is
    // Qt's own, as it may be passed on in bytes for this format.
    const bool written = png_image_write_to_file(&image, QFile::encodeName(path).constData(), 0, rgba.constBits(),
                                                 static_cast<png_int_32>(rgba.bytesPerLine()), nullptr) != 0;
    png_image_free(&image);
    return written;
}

// One frame of the stepped clock, in seconds; the waits below count in it.
constexpr double kFrame = 1.0 / 60;

struct Target {
    QString text;
    bool isText = false;
    int index = 1;
};

// Splits a target into its parts: "toggleButton" is an object name, while a body in double quotes
// is the text shown. A number in square brackets at the end picks one of several matches, so a
// quoted Login followed by [2] is the second item that reads Login.
Target Parse(const QString& target)
{
    static const QRegularExpression indexed(R"(^(.*)\[(\d+)\]$)");
    Target parsed;
    QString body = target.trimmed();
    if (const auto match = indexed.match(body); match.hasMatch()) {
        body = match.captured(1).trimmed();
        // Matches count from 1, so [0] means the first, as does a number too large for an int,
        // which toInt turns into 0.
        parsed.index = std::max(1, match.captured(2).toInt());
    }
    // A lone quote is both start and end, so the length check keeps it as a name.
    if (body.size() >= 2 && body.startsWith('"') && body.endsWith('"')) {
        parsed.isText = true;
        body = body.mid(1, body.size() - 2);
    }
    parsed.text = body;
    return parsed;
}

// Only Text and TextInput items have a text here; any other item gives an empty string.
QString TextOf(const QQuickItem* item)
{
    if (const auto* text = qobject_cast<const QQuickText*>(item))
        return text->text();
    if (const auto* input = qobject_cast<const QQuickTextInput*>(item))
        return input->text();
    return {};
}

QList<QQuickItem*> InPaintOrder(QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // Siblings with the same z are painted in the order they were added, which a stable sort
    // keeps.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// Shown: visible, not faded out, and at least partly inside the window and every clipping ancestor.
bool IsShown(const QQuickItem* item)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    // The item's own box: a text's bounding box is only as wide as what it holds.
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // Opacity is not handed down as a property, so each ancestor has to be asked for its own.
    // Clipping ancestors cut the area down as the walk goes up.
    for (const QQuickItem* each = item; each; each = each->parentItem()) {
        if (each->opacity() <= 0.01)
            return false;
        if (each->clip() && each != item)
            area &= each->mapRectToScene(QRectF(0, 0, each->width(), each->height()));
    }
    area &= QRectF(QPointF(), item->window()->size());
    // Items that miss the window or a clip leave an empty area; half a pixel allows for rounding
    // at the edges.
    return area.width() > 0.5 && area.height() > 0.5;
}

// Lists an item before its children and siblings from back to front, which sets the order for the
// index in a target. A hidden item takes its whole subtree with it.
void Collect(QQuickItem* item, QList<QQuickItem*>& into)
{
    if (!item->isVisible())
        return;
    into.append(item);
    for (QQuickItem* child : InPaintOrder(item))
        Collect(child, into);
}

// Goes from front to back, children before their parent, to find the item that a left click at the
// point would land on. An item that is disabled or takes no left button is passed over, so what
// lies behind it can be the hit.
QQuickItem* TopmostAt(QQuickItem* item, QPointF scenePoint)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    // Outside a clipping item nothing of its subtree can be seen, so none of it can be hit.
    if (item->clip() && !item->contains(local))
        return nullptr;
    const QList<QQuickItem*> children = InPaintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = TopmostAt(*child, scenePoint))
            return hit;
    }
    if (item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local))
        return item;
    return nullptr;
}

// An item counts as within itself.
bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

QString Describe(const QQuickItem* item)
{
    if (!item)
        return "nothing";
    QString name = item->objectName();
    if (name.isEmpty())
        name = TextOf(item).isEmpty() ? QString(item->metaObject()->className()) : '"' + TextOf(item) + '"';
    return name;
}

} // namespace

// Warnings can come from any thread that logs through Qt, so the list is touched only under the
// mutex.
struct Driver::Messages {
    std::mutex mutex;
    QStringList warnings;
    QtMessageHandler previous = nullptr;
};

namespace {
// Qt takes a plain function as its handler, which cannot capture the driver, so the handler
// reaches the messages through this pointer. It holds one driver's messages at a time.
Driver::Messages* g_messages = nullptr;
}

Driver::Driver(engine::Application& application) : m_application(application), m_messages(std::make_unique<Messages>())
{
    // Set before the handler is installed, so that the first message already finds its place.
    g_messages = m_messages.get();
    m_messages->previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            const bool isQml = message.contains(".qml") || message.contains("qrc:/") ||
                               QByteArray(context.category ? context.category : "").startsWith("qt.qml");
            if (g_messages && type >= QtWarningMsg && isQml) {
                const std::lock_guard lock(g_messages->mutex);
                g_messages->warnings.append(message);
            }
            // Called after the lock is released, so an earlier handler that logs in turn cannot
            // block on it.
            if (g_messages && g_messages->previous)
                g_messages->previous(type, context, message);
        });
}

Driver::~Driver()
{
    // The old handler is put back while the messages still exist; only then is the pointer
    // cleared.
    qInstallMessageHandler(m_messages->previous);
    g_messages = nullptr;
}

void Driver::Wait(double seconds)
{
    // Rounds up to whole frames, at least one. The small subtraction absorbs rounding errors: a
    // wait of four frames that divides to a hair over 4 would otherwise take five.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
    for (int i = 0; i < frames; ++i) {
        // Replies come in real time, so each frame gives open requests a short real wait before
        // the clock moves.
        if (engine::http::InFlight() > 0)
            engine::http::WaitForActivity(10);
        // Pictures are decoded off the main thread; the stepped clock must not outrun them.
        engine::jobs::WaitForBackgroundActivity(10);
        m_application.Step(kFrame);
    }
}

// Steps until six frames in a row pass with no request and no background job, or until the time is
// up. Any such work sets the count back to 0, so an idle app settles in about a tenth of a second.
void Driver::Settle(double seconds)
{
    int quiet = 0;
    for (double waited = 0; waited < seconds && quiet < 6; waited += kFrame) {
        quiet = engine::http::InFlight() > 0 || engine::jobs::InBackground() > 0 ? 0 : quiet + 1;
        Wait(kFrame);
    }
    // Every settled action ends here, so a tap or a drag fails by itself when it caused a QML
    // warning.
    CheckHealth();
}

QQuickItem* Driver::Find(const QString& target) const
{
    const Target wanted = Parse(target);
    QList<QQuickItem*> all;
    Collect(m_application.Window().contentItem(), all);
    int seen = 0;
    for (QQuickItem* item : all) {
        const bool matches = wanted.isText ? TextOf(item) == wanted.text : item->objectName() == wanted.text;
        // The count goes up only for matches that are shown, so hidden twins do not shift the
        // index.
        if (matches && IsShown(item) && ++seen == wanted.index)
            return item;
    }
    return nullptr;
}

// Covered or disabled items count as shown here; Reachable is the one that tells them apart.
bool Driver::Shows(const QString& target)
{
    return Find(target) != nullptr;
}

QPointF Driver::CentreOf(QQuickItem* item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Gives the reason why a tap on the item's centre would not reach it, worded to follow the
// target's name, or an empty string when it would.
QString Driver::Unreachable(QQuickItem* item) const
{
    if (!engine::input::IsEnabled())
        return "cannot be reached: input is switched off";
    const QPointF centre = CentreOf(item);
    if (!QRectF(QPointF(), m_application.Window().size()).contains(centre))
        return "is off screen";
    QQuickItem* hit = TopmostAt(m_application.Window().contentItem(), centre);
    // The hit may lie on either side: a mouse area inside the named button, or the button around a
    // named text. A hit on an unrelated branch means that something covers the item.
    if (!hit || !(IsWithin(hit, item) || IsWithin(item, hit)))
        return "is covered by " + Describe(hit);
    // The hit skips disabled items, so it may be an enabled page around a disabled control: look at both.
    if (!item->isEnabled())
        return "is disabled";
    for (const QQuickItem* each = hit; each; each = each->parentItem()) {
        if (!each->isEnabled())
            return "is disabled";
    }
    return {};
}

// Returns an item that can be tapped and is not null, since Fail throws in both other cases.
QQuickItem* Driver::Reachable(const QString& target)
{
    CheckHealth();
    // A person sees the screen laid out: positioners place what was added to them when the window polishes, which
    // a busy machine may not have come to yet.
    QQuickWindowPrivate::get(&m_application.Window())->polishItems();
    QQuickItem* item = Find(target);
    if (!item)
        Fail(QString("%1 is not on screen").arg(target));
    if (const QString why = Unreachable(item); !why.isEmpty())
        Fail(target + ' ' + why);
    return item;
}

QList<QQuickItem*> Driver::Controls() const
{
    QQuickWindowPrivate::get(&m_application.Window())->polishItems();
    QList<QQuickItem*> all;
    Collect(m_application.Window().contentItem(), all);
    QList<QQuickItem*> controls;
    for (QQuickItem* item : all) {
        // The costly check comes last, as Unreachable walks the tree again for each item that gets
        // that far.
        if (item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton) && IsShown(item) &&
            Unreachable(item).isEmpty())
            controls.append(item);
    }
    return controls;
}

void Driver::Tap(const QString& target)
{
    Tap(Reachable(target));
}

void Driver::Tap(QQuickItem* control)
{
    // The point is taken once, before the press, so the release goes to the same place even when
    // the press moved or removed the control.
    const QPoint at = CentreOf(control).toPoint();
    QTest::mousePress(&m_application.Window(), Qt::LeftButton, {}, at);
    // Holds the button for four frames, so that the app runs with it pressed before the release.
    Wait(kFrame * 4);
    QTest::mouseRelease(&m_application.Window(), Qt::LeftButton, {}, at);
    Settle();
}

void Driver::Type(const QString& target, const QString& text)
{
    QQuickItem* field = Reachable(target);
    Tap(target);
    // Keys go to the item with the focus, so the field is given it when the tap alone did not do
    // so.
    if (!field->hasActiveFocus())
        field->forceActiveFocus(Qt::MouseFocusReason);
    for (const QChar character : text) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The character travels as the event's text with no key code, so letters that no key
            // stands for can be typed as well.
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QGuiApplication::sendEvent(&m_application.Window(), &key);
        }
    }
    Settle();
}

void Driver::Drag(const QString& target, double dx, double dy)
{
    Drag(Reachable(target), dx, dy);
}

void Driver::Drag(QQuickItem* control, double dx, double dy)
{
    const QPointF from = CentreOf(control);
    // The distances are in canvas units and the mouse moves in window pixels. At a scale of 2, a
    // dx of 120 becomes 240 pixels, in twelve moves of 20.
    const QPointF by = QPointF(dx, dy) * m_application.Scale();
    constexpr int kSteps = 12;
    QTest::mousePress(&m_application.Window(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= kSteps; ++i) {
        // A frame between the moves lets the app see a drag that takes time, not a single jump.
        Wait(kFrame);
        QTest::mouseMove(&m_application.Window(), (from + by * i / kSteps).toPoint(), 16);
    }
    Wait(kFrame);
    QTest::mouseRelease(&m_application.Window(), Qt::LeftButton, {}, (from + by).toPoint(), 16);
    Settle();
}

void Driver::Wheel(const QString& target, double dy)
{
    Wheel(Reachable(target), dy);
}

void Driver::Wheel(QQuickItem* control, double dy)
{
    const QPointF at = CentreOf(control);
    // As a wheel turns: a notch of 120 every 30 ms, one notch for each hundred canvas units. The view reads its
    // speed from the times between them.
    static ulong timestamp = 0;
    const int notches = std::max(1, static_cast<int>(std::lround(std::abs(dy) / 100)));
    // A positive dy scrolls down, which Qt reports as a negative angle.
    const QPoint angle(0, dy > 0 ? -120 : 120);
    for (int i = 0; i <= notches; ++i) {
        // Kept from one call to the next, so the times keep rising and a second scroll does not
        // seem to come before the first.
        timestamp += 30;
        QWindowSystemInterface::handleWheelEvent(&m_application.Window(), timestamp, at,
                                                 m_application.Window().mapToGlobal(at), QPoint(), angle);
        // Delivers the event now, so that the frames stepped next already respond to it.
        QWindowSystemInterface::flushWindowSystemEvents();
        Wait(kFrame * 2);
    }
    Settle();
}

void Driver::Back()
{
    CheckHealth();
    QTest::keyClick(&m_application.Window(), Qt::Key_Escape);
    Settle();
}

// Steps a single frame and does not settle, so health is checked by the next action that does.
void Driver::Pause()
{
    m_application.SetPaused(true);
    Wait(kFrame);
}

bool Driver::HasQuit() const
{
    return m_application.IsQuitting();
}

void Driver::Resume()
{
    m_application.SetPaused(false);
    Settle();
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds)
{
    // Work on threads of their own (the SDK's sign-in) runs by the wall clock: past the stepped bound, frames go at
    // the real rate until as many real seconds have passed too.
    const auto start = std::chrono::steady_clock::now();
    // The condition is tried before the first frame, so one that holds already costs no time.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= seconds) {
            if (std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(seconds))
                return false;
            // From here on each frame takes about as long as it would on a real screen, which
            // gives the other threads their time without a busy loop.
            QThread::msleep(16);
        }
        Wait(kFrame);
    }
    return true;
}

void Driver::Expect(const QString& target, double seconds)
{
    if (!WaitFor([&] { return Shows(target); }, seconds))
        Fail(QString("%1 did not appear").arg(target));
    CheckHealth();
}

void Driver::Absent(const QString& target, double seconds)
{
    // Holds at once when the target has not appeared yet, so a caller that means it to go away
    // should Expect it first.
    if (!WaitFor([&] { return !Shows(target); }, seconds))
        Fail(QString("%1 is still shown").arg(target));
    CheckHealth();
}

QStringList Driver::VisibleTexts() const
{
    QList<QQuickItem*> all;
    Collect(m_application.Window().contentItem(), all);
    QStringList texts;
    for (QQuickItem* item : all) {
        if (const QString text = TextOf(item); !text.isEmpty() && IsShown(item))
            texts.append(text);
    }
    return texts;
}

// Lists what is shown, one item a line: a named item in square brackets with its text behind it,
// and an unnamed one by its text alone. Fail adds this to its message.
QString Driver::Look() const
{
    QList<QQuickItem*> all;
    Collect(m_application.Window().contentItem(), all);
    QStringList lines;
    for (QQuickItem* item : all) {
        if (!IsShown(item))
            continue;
        const QString text = TextOf(item);
        // The item named "canvas" is left out by name, but would still be listed if it had a text.
        if (!item->objectName().isEmpty() && item->objectName() != "canvas")
            lines.append(QString("[%1]%2%3")
                             .arg(item->objectName(), item->isEnabled() ? "" : " (disabled)",
                                  text.isEmpty() ? "" : " \"" + text + '"'));
        else if (!text.isEmpty())
            lines.append('"' + text + '"');
    }
    return lines.join('\n');
}

void Driver::Shot(const QString& path)
{
    // Settling steps the app on and checks its health, so taking a picture can itself fail or
    // change what is shown.
    Settle();
    if (!WritePng(m_application.Window().grabWindow(), path))
        Fail(QString("the picture %1 could not be saved").arg(path));
}

void Driver::CheckHealth()
{
    QStringList warnings;
    {
        const std::lock_guard lock(m_messages->mutex);
        // Takes the list and leaves it empty, so a warning is reported once and not again by the
        // next check. The lock ends with this block, before Fail walks the screen.
        warnings = std::exchange(m_messages->warnings, {});
    }
    if (!warnings.isEmpty())
        Fail("QML warned: " + warnings.join("\n  "));
    // Matches a text that is a key as a whole, such as L_LOGIN_TITLE; a sentence that only
    // contains one has spaces and does not match.
    static const QRegularExpression rawKey(R"(^L_[A-Za-z0-9_]+$)");
    for (const QString& text : VisibleTexts()) {
        if (rawKey.match(text).hasMatch())
            Fail(QString("a text key is shown raw: %1").arg(text));
    }
}

void Driver::Fail(const QString& message) const
{
    // Does not return, which callers such as Reachable count on when they use the item afterwards.
    throw Failure(QString("%1\nOn screen:\n%2").arg(message, Look()).toStdString());
}

} // namespace driver
