#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace engine {

/// A picture: an asset by path (PNG or SVG, drawn sharp at any size) or an image in memory, optionally tinted.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A path under assets/, such as "icons/coin.svg", or a file path.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(FillMode fillMode READ GetFillMode WRITE SetFillMode NOTIFY fillModeChanged)
    /// Paints the picture's shape in one colour; transparent leaves it as it is.
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY tintChanged)
    /// 1 keeps the colours, 0 draws the picture in greys; in between mixes the two.
    Q_PROPERTY(double saturation READ Saturation WRITE SetSaturation NOTIFY saturationChanged)
    Q_PROPERTY(bool hasImage READ HasImage NOTIFY imageChanged)

public:
    enum FillMode { Stretch, Fit, Crop };
    Q_ENUM(FillMode)
    /// Gives an image shown with `SetImage` again; a null image when it can no longer be had.
    using Recall = std::function<QImage()>;

    explicit Picture(QQuickItem* parent = nullptr);

    QString Source() const { return m_source; }
    void SetSource(const QString& source);
    void SetImage(const QImage& image);
    /// Shows an image that can be had again at any time: the item keeps only its drawing, at the size drawn, and
    /// recalls the image when it must draw it at another size, tint or saturation, or after it was hidden, which
    /// gives up the drawing too; until it is drawn, it keeps the image only while it shows in a window. For large
    /// pictures that are kept elsewhere, such as the app's cached ones.
    void SetImage(const QImage& image, Recall recall);
    /// The image set; for one that can be recalled, only until it is drawn or hidden.
    const QImage& Image() const { return m_image; }
    bool HasImage() const { return !m_image.isNull() || m_recall || !m_source.isEmpty(); }
    void Clear();

    FillMode GetFillMode() const { return m_fillMode; }
    void SetFillMode(FillMode mode);
    QColor Tint() const { return m_tint; }
    void SetTint(const QColor& tint);
    double Saturation() const { return m_saturation; }
    void SetSaturation(double saturation);

Q_SIGNALS:
    void sourceChanged();
    void fillModeChanged();
    void tintChanged();
    void saturationChanged();
    void imageChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QImage Rendered(QImage picture, QSize pixels) const;
    /// Whether the image set is kept until it is drawn: always, unless it can be recalled and nothing shows it.
    bool KeepsImage() const { return !m_recall || (window() && isVisible()); }

    QString m_source;
    QImage m_image;
    Recall m_recall;
    /// A recalled picture's drawing and the size in pixels it was drawn at, kept for a node made again (the item
    /// back in a window, say), so that only a new size or look, or a hidden spell, recalls the picture.
    QImage m_drawing;
    QSize m_drawnAt;
    FillMode m_fillMode = Fit;
    QColor m_tint = Qt::transparent;
    double m_saturation = 1;
    bool m_isDirty = true;
};

} // namespace engine
