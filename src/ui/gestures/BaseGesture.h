#pragma once

#include "GestureData.h"

#include "engine/scene/Component.h"

namespace trelm {

/// The base of a screen's or a popup's gesture consumer; the owner hands it the records it receives.
class BaseGesture : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// While clear, the consumer ignores gestures.
    SCENE_VALUE(bool, CanUseGesture, true)

public:
    using Component::Component;

    bool CanUse() const { return m_CanUseGesture; }
    void SetCanUseGesture(bool canUse) { m_CanUseGesture = canUse; }

    virtual void OnSwipeHandler(const SwipeGestureData&) {}
    virtual void OnDragHandler(const DragGestureData&) {}
};

} // namespace trelm
