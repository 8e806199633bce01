/*
 * Shows a picture as one textured scene graph node. The setters record a source or an image and
 * its look, mark the item dirty and ask for an update; `updatePaintNode` then has `Rendered` make
 * the pixels, uploads them and places them by fill mode. A source and an image in memory replace
 * each other. For an image that can be recalled, the finished drawing is cached: a change of look
 * drops it, while a change of size is noticed by comparing `m_drawnAt`.
 */
#include "engine/widgets/Picture.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/widgets/ImageFormat.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

QString AssetPath(const QString& source)
{
    // Resource paths and absolute file paths pass unchanged; "icons/coin.svg" becomes
    // ":/assets/icons/coin.svg".
    if (source.startsWith(':') || QFileInfo(source).isAbsolute())
        return source;
    return ":/assets/" + source;
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    // Qt calls `updatePaintNode` only for items with this flag.
    setFlag(ItemHasContents);
}

void Picture::SetSource(const QString& source)
{
    // `SetImage` leaves the source empty, so the image checks are what let an empty source still
    // remove an image set in memory.
    if (source == m_source && !m_recall && m_image.isNull())
        return;
    m_source = source;
    m_image = {};
    m_recall = {};
    m_drawing = {};
    m_isDirty = true;
    update();
    Q_EMIT sourceChanged();
    Q_EMIT imageChanged();
}

void Picture::SetImage(const QImage& image)
{
    SetImage(image, {});
}

void Picture::SetImage(const QImage& image, Recall recall)
{
    // The recall is set before the next line because `KeepsImage` reads it. A null image drops its
    // recall too, so that `HasImage` turns false unless a source is set.
    m_recall = image.isNull() ? Recall() : std::move(recall);
    m_image = KeepsImage() ? image : QImage();
    m_drawing = {};
    if (!m_source.isEmpty()) {
        m_source.clear();
        Q_EMIT sourceChanged();
    }
    m_isDirty = true;
    update();
    Q_EMIT imageChanged();
}

void Picture::Clear()
{
    SetImage({});
}

void Picture::SetFillMode(FillMode mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    m_drawing = {};
    m_isDirty = true;
    update();
    Q_EMIT fillModeChanged();
}

void Picture::SetTint(const QColor& tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    m_drawing = {};
    m_isDirty = true;
    update();
    Q_EMIT tintChanged();
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone needs no new texture. The cached drawing is left in place here, since
    // `updatePaintNode` compares its pixel size.
    if (newGeometry.size() != oldGeometry.size()) {
        m_isDirty = true;
        update();
    }
}

void Picture::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (!m_recall)
        return;
    // A scene change with a null window means that the item is leaving its window. The whole image
    // goes then, but the drawing stays for a return.
    const bool isLeaving = change == ItemSceneChange && !value.window;
    if (isLeaving || (change == ItemVisibleHasChanged && !KeepsImage()))
        m_image = {};
    if (change == ItemVisibleHasChanged) {
        // A hidden one gives up its drawing too, and is drawn again, recalled, when it shows.
        if (!isVisible())
            m_drawing = {};
        m_isDirty = true;
        update();
    }
}

void Picture::SetSaturation(double saturation)
{
    // Clamped before the comparison, so that 1.5 on a slider already at 1 changes nothing.
    saturation = std::clamp(saturation, 0.0, 1.0);
    if (saturation == m_saturation)
        return;
    m_saturation = saturation;
    m_drawing = {};
    m_isDirty = true;
    update();
    Q_EMIT saturationChanged();
}

namespace {

/// Mixes every pixel with its own grey, by luminance; the software renderer has no shaders to do it in drawing.
void Desaturate(QImage& picture, double saturation)
{
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            const double grey = 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
            // The mix is linear, so it works on premultiplied channels as they are and keeps them
            // within alpha. At saturation 0.5, an opaque (200, 100, 50) has grey 124.2 and becomes
            // (162, 112, 87).
            const auto mix = [&](int channel) { return int(std::lround(grey + (channel - grey) * saturation)); };
            line[x] = qRgba(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)), qAlpha(pixel));
        }
    }
}

} // namespace

QImage Picture::Rendered(QImage picture, QSize pixels) const
{
    // The source is read only when no image was passed in; a recall that returns null ends as a
    // null picture, because `SetImage` cleared the source.
    if (picture.isNull() && !m_source.isEmpty()) {
        const QString path = AssetPath(m_source);
        if (path.endsWith(".svg", Qt::CaseInsensitive)) {
            QSvgRenderer svg(path);
            QSizeF size = svg.defaultSize();
            // The vector is drawn at its final size rather than scaled afterwards: a 24x24 drawing
            // for 100x50 pixels becomes 50x50 under Fit and 100x100 under Crop.
            size.scale(pixels, m_fillMode == Crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
            picture = QImage(size.toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            svg.render(&painter);
        } else {
            QImageReader reader(path);
            NameImageFormat(reader);
            picture = reader.read();
            if (picture.isNull())
                log::Warning("[Picture] {0}: {1}", m_source, reader.errorString());
        }
    }
    if (picture.isNull())
        return {};
    if (m_recall && !pixels.isEmpty()) {
        // Only the drawing is kept: at the size it is drawn, it costs a small part of the whole picture.
        const Qt::AspectRatioMode mode = m_fillMode == Fit    ? Qt::KeepAspectRatio
                                         : m_fillMode == Crop ? Qt::KeepAspectRatioByExpanding
                                                              : Qt::IgnoreAspectRatio;
        // Shrinks but never enlarges: for 200x200 pixels, a 1000x500 picture becomes 200x100 under
        // Fit and 400x200 under Crop, while a 100x100 one stays as it is.
        const QSize drawn = picture.size().scaled(pixels, mode).boundedTo(picture.size()).expandedTo({1, 1});
        if (drawn != picture.size())
            picture = picture.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (m_tint.alpha() > 0) {
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        // SourceIn keeps the picture's alpha, multiplied by the tint's, and replaces its colours.
        // The saturation step comes after, so it greys the tint as well.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), m_tint);
    }
    if (m_saturation < 1 && !picture.isNull())
        Desaturate(picture, m_saturation);
    return picture;
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (width() <= 0 || height() <= 0 || !HasImage() || (m_recall && !isVisible())) {
        // The old node belongs to this method, so it is deleted before null is returned in its
        // place.
        delete imageNode;
        return nullptr;
    }
    // Measures how long one unit of the item is in the scene: at a pixel ratio of 3 and a canvas
    // scale of 0.5, 200 units make 300 pixels.
    const double pixelsPerUnit =
        window()->effectiveDevicePixelRatio() * std::abs(mapToScene({1, 0}).x() - mapToScene({0, 0}).x());
    if (!imageNode) {
        imageNode = window()->createImageNode();
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
        // A new node has no texture, and the code below reads the texture's size, so one must be
        // made in this pass.
        m_isDirty = true;
    }
    if (m_isDirty) {
        m_isDirty = false;
        const QSize pixels = (size() * pixelsPerUnit).toSize();
        QImage picture = m_drawing;
        // `m_drawing` is filled only for recalled images; others are rendered on every dirty pass.
        if (m_drawing.isNull() || m_drawnAt != pixels) {
            // The software renderer draws on the main thread, or asks for nodes while it waits: a recall is safe
            // here.
            picture = Rendered(m_image.isNull() && m_recall ? m_recall() : m_image, pixels);
            if (m_recall) {
                m_image = {};
                m_drawing = picture;
                m_drawnAt = pixels;
            }
        }
        if (picture.isNull()) {
            delete imageNode;
            return nullptr;
        }
        imageNode->setTexture(window()->createTextureFromImage(picture));
    }
    const QSizeF source = imageNode->texture()->textureSize();
    QRectF target = boundingRect();
    QRectF sourceRect(QPointF(), source);
    // Fit shrinks the target: a 100x50 texture in a 200x200 item fills 200x100, starting 50 down.
    // Crop instead narrows the source: a 100x100 texture in a 200x100 item shows its middle
    // 100x50.
    if (m_fillMode == Fit) {
        const QSizeF fitted = source.scaled(size(), Qt::KeepAspectRatio);
        target = QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    } else if (m_fillMode == Crop) {
        const QSizeF cropped = size().scaled(source, Qt::KeepAspectRatio);
        sourceRect =
            QRectF(QPointF((source.width() - cropped.width()) / 2, (source.height() - cropped.height()) / 2), cropped);
    }
    imageNode->setRect(target);
    imageNode->setSourceRect(sourceRect);
    return imageNode;
}

} // namespace engine
