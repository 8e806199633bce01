#include "CustomSlider.h"

#include "engine/core/Log.h"

namespace trelm {

void CustomSlider::mousePressEvent(QMouseEvent* event)
{
    engine::log::Info("OnBeginDrag");
    Slider::mousePressEvent(event);
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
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
