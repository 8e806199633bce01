/*
 * Holds the latest pointer state and passes pointer events on to listeners in canvas units.
 * `Observe` converts each window position with `ToCanvas` and stores it before raising the event,
 * so a listener that asks for the position or press state gets the new one.
 */
#include "engine/input/Input.h"

#include "engine/app/Application.h"

namespace engine::input {
namespace {

bool g_isEnabled = true;
bool g_isPressed = false;
QPointF g_position;

} // namespace

void SetEnabled(bool enabled)
{
    g_isEnabled = enabled;
}

bool IsEnabled()
{
    return g_isEnabled;
}

bool IsPressed()
{
    return g_isPressed;
}

QPointF PointerPosition()
{
    return g_position;
}

void WithdrawPress()
{
    onPressWithdrawn.Raise();
}

QPointF ToCanvas(QPointF windowPoint)
{
    // With a scale of 2 and a canvas height of 800, window point (100, 200) becomes (50, 700), and
    // `ToWindow` turns that back.
    const auto& application = Application::Get();
    const double units = windowPoint.y() / application.Scale();
    return {windowPoint.x() / application.Scale(), application.CanvasHeight() - units};
}

QPointF ToWindow(QPointF canvasPoint)
{
    const auto& application = Application::Get();
    return {canvasPoint.x() * application.Scale(),
            (application.CanvasHeight() - canvasPoint.y()) * application.Scale()};
}

void Observe(QPointF windowPoint, bool isPressed, bool isDown, bool isUp)
{
    g_position = ToCanvas(windowPoint);
    g_isPressed = isPressed;
    if (isDown)
        onPointerDown.Raise(g_position);
    else if (isUp)
        onPointerUp.Raise(g_position);
    else
        onPointerMove.Raise(g_position);
}

} // namespace engine::input
