#include "engine/widgets/RoundedRect.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QtQuick/private/qquickrectangle_p_p.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Draws its shape with the software renderer's painter, straight into the window's pixels: it holds no picture.
class RoundedRectNode : public QSGRenderNode {
public:
    explicit RoundedRectNode(QQuickWindow& window) : m_window(window) {}

    RoundedShape shape;

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return shape.rect; }

    void render(const RenderState* state) override
    {
        QSGRendererInterface* renderer = m_window.rendererInterface();
        auto* painter = static_cast<QPainter*>(renderer->getResource(&m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // What is to be repainted of the shape, less what is clipped or covered: nothing when it is empty. It is in
        // the window's logical pixels, as the painter stands before any mapping is set.
        const QRegion* clip = state->clipRegion();
        if (clip && clip->isEmpty())
            return;
        painter->resetTransform();
        if (clip)
            painter->setClipRegion(*clip, Qt::IntersectClip);
        // Snapped to the device's own pixels, which a high-density screen has more of than logical ones.
        const double pixelRatio = painter->device()->devicePixelRatio();
        painter->setTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
        painter->setOpacity(inheritedOpacity());
        PaintRoundedShape(*painter, matrix()->toTransform() * QTransform::fromScale(pixelRatio, pixelRatio), shape);
    }

private:
    QQuickWindow& m_window;
};

/// An edge at a whole pixel; anything not empty keeps at least one pixel, so that a hairline never vanishes.
QRectF SnapToPixels(const QRectF& rect)
{
    const double left = std::round(rect.left());
    const double top = std::round(rect.top());
    const double right = std::max(std::round(rect.right()), rect.width() > 0 ? left + 1 : left);
    const double bottom = std::max(std::round(rect.bottom()), rect.height() > 0 ? top + 1 : top);
    return {QPointF(left, top), QPointF(right, bottom)};
}

bool IsOpaque(const RoundedShape& shape)
{
    if (shape.stops.isEmpty())
        return shape.color.alpha() == 255;
    return std::ranges::all_of(shape.stops, [](const QGradientStop& stop) { return stop.second.alpha() == 255; });
}

} // namespace

void PaintRoundedShape(QPainter& painter, const QTransform& toPixels, const RoundedShape& shape)
{
    if (shape.rect.isEmpty())
        return;
    const double shortSide = std::min(shape.rect.width(), shape.rect.height());
    const double radius = std::clamp(shape.radius, 0.0, shortSide / 2);
    const double border = std::clamp(shape.borderWidth, 0.0, shortSide / 2);

    painter.save();
    QRectF outer = shape.rect;
    double radiusX = radius;
    double radiusY = radius;
    double borderX = border;
    double borderY = border;
    if (toPixels.type() <= QTransform::TxScale) {
        outer = SnapToPixels(toPixels.mapRect(shape.rect));
        const double scaleX = std::abs(toPixels.m11());
        const double scaleY = std::abs(toPixels.m22());
        radiusX = std::min(radius * scaleX, outer.width() / 2);
        radiusY = std::min(radius * scaleY, outer.height() / 2);
        if (border > 0) {
            // A border in whole pixels, never thinner than one, so that it reads as one even line all round.
            const double pixels = std::max(1.0, std::round(border * std::min(scaleX, scaleY)));
            borderX = std::min(pixels, outer.width() / 2);
            borderY = std::min(pixels, outer.height() / 2);
        }
    } else {
        // Turned or sheared: drawn through the mapping, where no edge lies along the pixels to snap to.
        painter.setTransform(toPixels, true);
    }
    painter.setRenderHint(QPainter::Antialiasing);

    QBrush fill(shape.color);
    if (!shape.stops.isEmpty()) {
        QLinearGradient gradient(outer.topLeft(),
                                 shape.orientation == Qt::Vertical ? outer.bottomLeft() : outer.topRight());
        gradient.setStops(shape.stops);
        fill = QBrush(gradient);
    }
    QPainterPath outerPath;
    outerPath.addRoundedRect(outer, radiusX, radiusY);
    const bool hasBorder = border > 0 && shape.borderColor.alpha() > 0;
    if (!hasBorder) {
        painter.fillPath(outerPath, fill);
    } else {
        const QRectF inner = outer.adjusted(borderX, borderY, -borderX, -borderY);
        QPainterPath innerPath;
        if (!inner.isEmpty())
            innerPath.addRoundedRect(inner, std::max(0.0, radiusX - borderX), std::max(0.0, radiusY - borderY));
        if (IsOpaque(shape)) {
            // The fill covers the border's inner edge: no pixel there is left half-covered by both.
            painter.fillPath(outerPath, shape.borderColor);
            painter.fillPath(innerPath, fill);
        } else {
            QPainterPath ring = outerPath;
            ring.addPath(innerPath);
            ring.setFillRule(Qt::OddEvenFill);
            painter.fillPath(ring, shape.borderColor);
            painter.fillPath(innerPath, fill);
        }
    }
    painter.restore();
}

RoundedRect::RoundedRect(QQuickItem* parent) : QQuickRectangle(parent) {}

RoundedShape RoundedRect::Shape() const
{
    const auto* d = static_cast<const QQuickRectanglePrivate*>(QQuickItemPrivate::get(this));
    RoundedShape shape{.rect = boundingRect(), .radius = d->radius, .color = d->color};
    if (const auto* gradient = qobject_cast<const QQuickGradient*>(d->gradient.toQObject())) {
        shape.stops = gradient->gradientStops();
        shape.orientation = gradient->orientation() == QQuickGradient::Horizontal ? Qt::Horizontal : Qt::Vertical;
    }
    if (d->pen && d->pen->isValid()) {
        shape.borderWidth = d->pen->width();
        shape.borderColor = d->pen->color();
    }
    return shape;
}

QSGNode* RoundedRect::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    // Other renderers draw Qt's rectangle from geometry, at the window's pixels already.
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return QQuickRectangle::updatePaintNode(node, data);
    auto* shapeNode = static_cast<RoundedRectNode*>(node);
    if (!shapeNode)
        shapeNode = new RoundedRectNode(*window());
    shapeNode->shape = Shape();
    shapeNode->markDirty(QSGNode::DirtyMaterial);
    return shapeNode;
}

} // namespace engine
