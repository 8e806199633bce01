#pragma once

#include "engine/core/Event.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace engine {

/// A value between a minimum and a maximum, set by dragging along the item's width.
class Slider : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(double minimum MEMBER m_minimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum MEMBER m_maximum NOTIFY rangeChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    /// From 0 at the minimum to 1 at the maximum.
    Q_PROPERTY(double position READ Position NOTIFY valueChanged)
    /// With a thumb, only a press on the thumb moves it, and the thumb then keeps to the pointer where it was
    /// taken, travelling the width less its own; without one, a press anywhere sets the value under it.
    Q_PROPERTY(double thumbWidth MEMBER m_thumbWidth NOTIFY rangeChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    double Value() const { return m_value; }
    void SetValue(double value);
    void SetValueWithoutNotify(double value);
    double Position() const;
    bool IsPressed() const { return m_isPressed; }

    Event<double> onValueChanged;
    /// Raised when the pointer lets go.
    Event<double> onRelease;

Q_SIGNALS:
    void valueChanged();
    void rangeChanged();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void Follow(double x);
    void SetPressed(bool pressed);
    /// Where the thumb's left edge stands now.
    double ThumbX() const;

    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 1;
    double m_thumbWidth = 0;
    /// How far from its left edge the thumb was taken.
    double m_grab = 0;
    bool m_isPressed = false;
};

} // namespace engine
