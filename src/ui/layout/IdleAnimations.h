#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

// Endless back-and-forth movements that draw the eye, restarted whenever asked.
namespace trelm {

/// Sways the item it sits in between where it starts and `endPos` across.
class LeftRightRtAnimation : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(QQuickItem, rectTransform)
    SCENE_VALUE(double, endPos, 0)
    SCENE_VALUE(double, loopDuration, 2)

public:
    using Component::Component;

    Q_INVOKABLE void ResetAnimation();

protected:
    void Start() override;

private:
    double m_startPos = 0;
    engine::Tween m_animationSequence;
};

/// Pulses the item it sits in between its own scale and `endScale`.
class ScaleAnimation : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, endScale, 1.2)
    SCENE_VALUE(double, loopDuration, 2)

public:
    using Component::Component;

    Q_INVOKABLE void ResetAnimation();

protected:
    void Start() override;

private:
    double m_startScale = 1;
    engine::Tween m_animationSequence;
};

} // namespace trelm
