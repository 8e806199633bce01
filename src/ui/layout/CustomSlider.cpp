/*
 * Adds a completion rule to the slider: a release below the maximum returns it to the minimum, and
 * one at the maximum reports completion and disables it.
 */
#include "CustomSlider.h"

#include "engine/core/Log.h"

#include <QMouseEvent>

namespace trelm {

void CustomSlider::mousePressEvent(QMouseEvent* event)
{
    Slider::mousePressEvent(event);
    if (event->isAccepted())
        engine::log::Info("OnBeginDrag");
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The base goes first, so Value() is read after it has handled the release.
    Slider::mouseReleaseEvent(event);
    engine::log::Info("OnPointerUp");
    if (Value() < property("maximum").toDouble()) {
        SetValue(property("minimum").toDouble());
        return;
    }
    onDragComplete.Raise();
    Q_EMIT dragCompleted();
    setEnabled(false);
}

} // namespace trelm
