#pragma once

#include "engine/core/Event.h"

#include <QPointF>

/// The pointer as the app sees it, whichever control takes it, and the app-wide input switch.
/// Positions are in canvas units with y pointing up, as the app's layout code counts.
namespace engine::input {

/// While off, no tap, drag, wheel or key reaches anything.
void SetEnabled(bool enabled);
bool IsEnabled();

bool IsPressed();
QPointF PointerPosition();

/// Raised before the controls see the event, and also for presses that a control then takes.
inline Event<QPointF> onPointerDown;
inline Event<QPointF> onPointerMove;
inline Event<QPointF> onPointerUp;

/// The press in progress has become a gesture of the screen (a drag, a swipe): the control that holds it lets it go
/// and does nothing when it is lifted. The pointer stays with that control, so a view around it can still take it.
void WithdrawPress();
/// Raised by `WithdrawPress`; the control holding the press listens while it does.
inline Event<> onPressWithdrawn;

/// From the window's logical pixels to canvas units with y up, and back.
QPointF ToCanvas(QPointF windowPoint);
QPointF ToWindow(QPointF canvasPoint);

/// The application's event filter hands the pointer here.
void Observe(QPointF windowPoint, bool isPressed, bool isDown, bool isUp);

} // namespace engine::input
