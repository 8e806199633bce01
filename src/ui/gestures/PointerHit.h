#pragma once

#include "engine/input/Input.h"

#include <QQuickItem>

namespace trelm {

/// Whether a pointer position of the app (canvas units, y up) falls on the item as it is drawn.
inline bool PointerHits(const QQuickItem* item, QPointF canvasPoint)
{
    return item && item->contains(item->mapFromScene(engine::input::ToWindow(canvasPoint)));
}

} // namespace trelm
