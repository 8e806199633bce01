#pragma once

#include "engine/core/Event.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickflickable_p.h>

namespace engine {

/// A scroll view that stretches past its ends and springs back. It moves under a drag even when its content is
/// smaller than itself or empty. Its normalised positions are not clamped: past the ends they leave 0 to 1.
class ScrollView : public QQuickFlickable {
    Q_OBJECT
    QML_ELEMENT
    /// 1 at the top, 0 at the bottom.
    Q_PROPERTY(double verticalNormalizedPosition READ VerticalNormalizedPosition WRITE SetVerticalNormalizedPosition
                   NOTIFY positionChanged)
    /// 0 at the left, 1 at the right.
    Q_PROPERTY(double horizontalNormalizedPosition READ HorizontalNormalizedPosition WRITE
                   SetHorizontalNormalizedPosition NOTIFY positionChanged)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    double VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(double position);
    double HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(double position);

    /// Stops a flick where it is.
    void StopMovement() { cancelFlick(); }

    /// Raised whenever the content moves, with the normalised positions.
    Event<QPointF> onValueChanged;
    Event<> onBeginDrag;
    Event<> onEndDrag;
    /// Raised for each turn of the wheel over the view, with its vertical angle: negative scrolls down.
    Event<double> onWheel;

Q_SIGNALS:
    void positionChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace engine
