#pragma once

#include <QColor>
#include <QGradientStops>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>

class QPainter;
class QTransform;

namespace engine {

/// What a rounded rectangle draws, in its item's units.
struct RoundedShape {
    QRectF rect;
    double radius = 0;
    QColor color;
    /// A gradient, when given, fills in place of the colour.
    QGradientStops stops;
    Qt::Orientation orientation = Qt::Vertical;
    double borderWidth = 0;
    QColor borderColor;
};

/// Paints the shape through the given mapping to the painter's pixels, anti-aliased and without a cached picture.
/// Under a scale and a move alone, its edges and its border are snapped to whole pixels first, so that neighbours
/// meet without a seam and a straight edge is one sharp line at any scale.
void PaintRoundedShape(QPainter& painter, const QTransform& toPixels, const RoundedShape& shape);

/// A Rectangle, with the same properties, whose corners are drawn at the window's pixels. Qt's own, under the
/// software renderer, keeps a picture of its corners per item in the item's units, many times the pixels drawn
/// once the canvas is scaled down to a phone, and scales it without smoothing, beside sides filled without
/// anti-aliasing: stepped corners, and at a fractional scale a hairline where the pieces fail to meet.
class RoundedRect : public QQuickRectangle {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RoundedRect(QQuickItem* parent = nullptr);

    RoundedShape Shape() const;

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

} // namespace engine
