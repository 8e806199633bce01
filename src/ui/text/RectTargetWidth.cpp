/*
 * Builds a tween running from 0 to 1 that blends an item's width from its starting value to a goal
 * worked out afresh at each step.
 */
#include "RectTargetWidth.h"

#include <QPointer>

#include <optional>

namespace trelm {

engine::Tween NimbRectTransformTargetWidth::Register(QQuickItem* target, double duration, engine::Label* text,
                                                     double targetWidth, const QEasingCurve& ease)
{
    QPointer<engine::Label> label = text;
    std::optional<double> oldValue; // the width when the step begins, not when it is registered
    return engine::Tween::Value(target, 0, 1, duration,
                                [target, label, targetWidth, oldValue](double progress) mutable {
                                    if (!oldValue)
                                        oldValue = target->width();
                                    // From 100 towards 200, halfway gives 150; if the text has
                                    // grown to 300 by then, it gives 200. Without a label, or once
                                    // it is destroyed, the fixed width is the goal.
                                    const double goal = label ? label->implicitWidth() : targetWidth;
                                    target->setWidth(*oldValue + progress * (goal - *oldValue));
                                })
        .SetEase(ease);
}

} // namespace trelm
