#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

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

    explicit Picture(QQuickItem* parent = nullptr);

    QString Source() const { return m_source; }
    void SetSource(const QString& source);
    void SetImage(const QImage& image);
    const QImage& Image() const { return m_image; }
    bool HasImage() const { return !m_image.isNull() || !m_source.isEmpty(); }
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

private:
    QImage Rendered(QSize pixels) const;

    QString m_source;
    QImage m_image;
    FillMode m_fillMode = Fit;
    QColor m_tint = Qt::transparent;
    double m_saturation = 1;
    bool m_isDirty = true;
};

} // namespace engine
