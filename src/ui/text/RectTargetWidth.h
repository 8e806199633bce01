#pragma once

#include "engine/core/Tween.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// A transition step that takes an item's width to a figure or to a text's width, following the text if it
/// changes on the way.
struct NimbRectTransformTargetWidth {
    static engine::Tween Register(QQuickItem* target, double duration, engine::Label* text, double targetWidth,
                                  const QEasingCurve& ease = QEasingCurve::InOutQuad);
};

} // namespace trelm
