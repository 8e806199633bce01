/*
 * Turns presses and drags along the item's width into a value held between two bounds. The mouse
 * handlers pass the pointer's x to `Follow`, which maps it to the range and goes through
 * `SetValue`, so dragging and setting share one clamp and one notification path.
 */
#include "engine/widgets/Slider.h"

#include <QMouseEvent>

#include <algorithm>

namespace engine {

Slider::Slider(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
}

double Slider::Position() const
{
    return m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
}

void Slider::SetValue(double value)
{
    const double before = m_value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing past a bound already reached raises nothing.
    if (m_value != before)
        onValueChanged.Raise(m_value);
}

void Slider::SetValueWithoutNotify(double value)
{
    // The bounds are sorted because `std::clamp` needs the lower one first.
    value = std::clamp(value, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum));
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

double Slider::ThumbX() const
{
    return Position() * std::max(width() - m_thumbWidth, 0.0);
}

void Slider::Follow(double x)
{
    const double travel = width() - m_thumbWidth;
    const double along = m_thumbWidth > 0 ? x - m_grab : x;
    // With width 200, a thumb of 40 and a grab of 10, x = 90 gives 80 / 160, or 0.5.
    const double position = travel > 0 ? std::clamp(along / travel, 0.0, 1.0) : 0;
    SetValue(m_minimum + position * (m_maximum - m_minimum));
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    const double x = event->position().x();
    if (m_thumbWidth > 0) {
        const double thumb = ThumbX();
        if (x < thumb || x > thumb + m_thumbWidth) {
            event->ignore();
            return;
        }
        m_grab = x - thumb;
        SetPressed(true);
        event->accept();
        return;
    }
    SetPressed(true);
    Follow(x);
    event->accept();
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    Follow(event->position().x());
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    Follow(event->position().x());
    SetPressed(false);
    onRelease.Raise(m_value);
}

void Slider::mouseUngrabEvent()
{
    // Losing the grab ends the press without raising `onRelease`.
    SetPressed(false);
}

void Slider::SetPressed(bool pressed)
{
    if (pressed == m_isPressed)
        return;
    m_isPressed = pressed;
    Q_EMIT pressedChanged();
}

} // namespace engine
