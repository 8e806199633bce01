/*
 * Turns pointer events into a pressed state and clicks. A press registers Withdraw with the shared
 * onPressWithdrawn event, and both ways out of it, release and lost grab, go through LetGo, which
 * removes it again. Taps and calls from code meet in Click, where the gate, if there is one,
 * decides whether the listeners run.
 */
#include "engine/widgets/Button.h"

#include "engine/input/Input.h"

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
    const auto click = [this] {
        onClick.Raise();
        Q_EMIT clicked();
    };
    if (m_clickGate)
        m_clickGate(click);
    else
        click();
}

void Button::mousePressEvent(QMouseEvent* event)
{
    m_isWithdrawn = false;
    input::onPressWithdrawn.Add(this, &Button::Withdraw);
    SetPressed(true);
    event->accept();
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    // Sliding off the button releases it and sliding back presses it again, unless the press was
    // withdrawn.
    SetPressed(!m_isWithdrawn && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before LetGo, which clears m_isPressed; a withdrawn press is already false here and
    // clicks nothing.
    const bool isClick = m_isPressed && contains(event->position());
    LetGo();
    if (isClick)
        Click();
}

void Button::mouseUngrabEvent()
{
    LetGo();
}

void Button::Withdraw()
{
    // Coming back over the button no longer presses it: the press is a gesture's now.
    m_isWithdrawn = true;
    SetPressed(false);
}

void Button::LetGo()
{
    input::onPressWithdrawn.Remove(this, &Button::Withdraw);
    m_isWithdrawn = false;
    SetPressed(false);
}

void Button::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A button hidden or disabled in mid-press would otherwise stay shown as pressed.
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
