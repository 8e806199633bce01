#pragma once

#include "engine/scene/Component.h"

namespace trelm {

/// Sizes the item it sits in to the largest box of its own shape that fits the room its parent leaves it.
class CustomAspectRatioFitter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, leftPadding, 0)
    SCENE_VALUE(double, rightPadding, 0)
    SCENE_VALUE(double, topPadding, 0)
    SCENE_VALUE(double, bottomPadding, 0)

public:
    using Component::Component;

    Q_INVOKABLE void ApplyCustomAspectRatio();

protected:
    void Start() override { ApplyCustomAspectRatio(); }
};

} // namespace trelm
