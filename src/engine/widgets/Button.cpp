#include "engine/widgets/Button.h"

#include <QMouseEvent>

namespace engine {

Button::Button(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(false);
    setActiveFocusOnTab(true);
}

void Button::SetInteractable(bool interactable)
{
    if (interactable == isEnabled())
        return;
    setEnabled(interactable);
    Q_EMIT interactableChanged();
}

void Button::Click()
{
    if (!isEnabled() || !isVisible())
        return;
    if (m_clickGate && !m_clickGate())
        return;
    onClick.Raise();
    Q_EMIT clicked();
}

void Button::mousePressEvent(QMouseEvent* event)
{
    SetPressed(true);
    event->accept();
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    SetPressed(contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isClick = m_isPressed && contains(event->position());
    SetPressed(false);
    if (isClick)
        Click();
}

void Button::mouseUngrabEvent()
{
    SetPressed(false);
}

void Button::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue)
        SetPressed(false);
    if (change == ItemEnabledHasChanged && !value.boolValue)
        SetPressed(false);
}

void Button::SetPressed(bool pressed)
{
    if (pressed == m_isPressed)
        return;
    m_isPressed = pressed;
    Q_EMIT pressedChanged();
}

} // namespace engine
