#pragma once

#include "engine/json/Enum.h"

#include <QPointF>

// The records that the gesture tracker publishes. Screen points are in pixels, y growing upwards.
namespace trelm {

NAMED_ENUM(SwipeDirection, None, Left, Right, Up, Down);
NAMED_ENUM(SwipeLength, Short, Long);

/// A finished swipe.
struct SwipeGestureData {
    SwipeDirection direction = SwipeDirection::None;
    SwipeLength length = SwipeLength::Short;
    double distance = 0;
    QPointF start;
    QPointF end;
};

/// The vertical drag in progress.
struct DragGestureData {
    QPointF start;
    QPointF current;
    QPointF delta;
    bool isDragging = false;
    SwipeDirection direction = SwipeDirection::None;
};

} // namespace trelm
