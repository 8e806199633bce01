/*
 * Moves the parent item so that its centre lies on the centre of the label's bounding rectangle.
 */
#include "MiddlePositionOfText.h"

namespace trelm {

void MiddlePositionOfText::Follow()
{
    engine::Label* label = text();
    QQuickItem* target = parentItem();
    if (!label || !target || !target->parentItem() || label->Text().isEmpty())
        return;
    const QRectF glyphs = label->boundingRect();
    // Positions are relative to the target's own parent, hence the mapping; a centre of (100, 40)
    // puts a 20 by 10 item at (90, 35).
    const QPointF centre = target->parentItem()->mapFromItem(label, glyphs.center());
    target->setPosition(centre - QPointF(target->width() / 2, target->height() / 2));
}

} // namespace trelm
