/*
 * Fits the parent item into the room its own parent has left after the paddings and the widths of
 * all siblings, hidden ones included, keeping its present shape.
 */
#include "CustomAspectRatioFitter.h"

namespace trelm {

void CustomAspectRatioFitter::ApplyCustomAspectRatio()
{
    QQuickItem* target = parentItem();
    QQuickItem* parent = target ? target->parentItem() : nullptr;
    if (!parent)
        return;
    double width = parent->width() - m_leftPadding - m_rightPadding;
    for (const QQuickItem* sibling : parent->childItems()) {
        if (sibling != target)
            width -= sibling->width();
    }
    const double height = parent->height() - m_topPadding - m_bottomPadding;
    if (width <= 0 || height <= 0)
        return;
    // A height of zero counts as 1 to avoid dividing by it.
    const double aspect = target->width() / (target->height() > 0 ? target->height() : 1);
    double fittedWidth = 0;
    double fittedHeight = 0;
    // The shorter side is filled first and the other follows. A 2:1 item in a room of 300 by 400
    // becomes 300 by 150.
    if (width <= height) {
        fittedWidth = width;
        fittedHeight = width / aspect;
        if (fittedHeight > height) {
            fittedHeight = height;
            fittedWidth = height * aspect;
        }
    } else {
        fittedHeight = height;
        fittedWidth = height * aspect;
        // Too wide at full height: the width decides instead.
        if (fittedWidth > width) {
            fittedWidth = width;
            fittedHeight = width / aspect;
        }
    }
    target->setSize({std::max(0.0, fittedWidth), std::max(0.0, fittedHeight)});
}

} // namespace trelm
