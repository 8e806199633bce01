/*
 * Opens, closes and animates a modal popup panel, and passes gestures to its gesture components.
 * OnPopupOpen slides or scales the panel in through On; OnClick_Close only asks the host, and
 * OnPopupClose starts the closing tween in Off, which finishes in End. Two flags order this:
 * m_isSliding while a sheet slides in, and the closing flag from Off to End, which blocks drags
 * and child input. Without popupContent, On and Off return before changing anything.
 */
#include "PopUpWindowBase.h"

#include "PopupHost.h"

#include "ui/gestures/DragGesture.h"
#include "ui/gestures/SwipeTabController.h"

#include "engine/core/Tween.h"

#include <QMouseEvent>

namespace trelm {

PopUpWindowBase::PopUpWindowBase(QQuickItem* parent) : Component(parent)
{
    // Modal: a tap on the scrim goes no further down.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Lets childMouseEventFilter see the children's pointer events before they do, which the
    // closing state relies on.
    setFiltersChildMouseEvents(true);
}

void PopUpWindowBase::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    m_popupType = popUpData->PopupType;
    On();
    // A reference that is already set wins; the search only fills a gap.
    if (!dragGesture())
        set_dragGesture(findChild<DragGesture*>());
    if (auto* drag = qobject_cast<DragGesture*>(dragGesture()))
        drag->OnDragGestureComplete.Add(this, &PopUpWindowBase::OnGestureComplete);
    if (!swipeTabController())
        set_swipeTabController(findChild<SwipeTabController*>());
}

void PopUpWindowBase::OnClick_Close()
{
    if (IPopupHost* host = PopupHost())
        host->ClosePopUp(true);
}

void PopUpWindowBase::OnPopupClose()
{
    Off();
}

void PopUpWindowBase::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (swipeTabController() && swipeTabController()->CanUse())
        swipeTabController()->OnSwipeHandler(gestureData);
}

void PopUpWindowBase::OnDragHandler(const DragGestureData& dragData)
{
    if (m_isClosing || m_isSliding)
        return; // the sheet is on its way out, or not yet in; the finger does not hold it
    if (dragGesture() && dragGesture()->CanUse())
        dragGesture()->OnDragHandler(dragData);
}

void PopUpWindowBase::OnGestureComplete(SwipeDirection direction)
{
    if (direction != SwipeDirection::Down || m_isClosing)
        return;
    OnClick_Close();
    // A window that stays (its choice is the way on) comes back up: left below the screen, it would still take
    // every tap.
    if (!m_isClosing)
        On();
}

void PopUpWindowBase::SetPanelOffset(double offset)
{
    // Returning early on an equal value spares the bindings a needless notification.
    if (offset == m_panelOffset)
        return;
    m_panelOffset = offset;
    Q_EMIT panelOffsetChanged();
}

void PopUpWindowBase::On()
{
    QQuickItem* panel = popupContent();
    if (!panel)
        return;
    switch (m_animationType) {
    case EPopUpAnimationType::OnFromBottom:
        m_isSliding = true;
        engine::Tween::Property(this, "panelOffset", 0, m_onAnimationDuration)
            .SetEase(engine::OutBack(m_amplitude))
            .OnComplete([this] {
                m_isSliding = false;
                OnAnimationComplete();
            });
        return;
    case EPopUpAnimationType::PivotInOut:
    case EPopUpAnimationType::CenterInOut:
        panel->setTransformOrigin(m_animationType == EPopUpAnimationType::PivotInOut ? QQuickItem::TopRight
                                                                                     : QQuickItem::Center);
        // Set to 0 here because the tween is given only its end value, 1.
        panel->setScale(0);
        engine::Tween::Property(panel, "scale", 1, m_onAnimationDuration)
            .SetEase(engine::OutBack(m_amplitude))
            .OnComplete(Guarded([this] { OnAnimationComplete(); }));
        return;
    }
}

void PopUpWindowBase::Off()
{
    QQuickItem* panel = popupContent();
    if (!panel)
        return;
    // From here on the window takes no input: a second tap would repeat its action or reach the window beneath.
    SetClosing(true);
    m_isSliding = false;
    // Stops an opening tween that is still running, so that it does not pull the panel back
    // against the closing one.
    engine::Tween::KillAll(this);
    engine::Tween::KillAll(panel);
    if (m_animationType == EPopUpAnimationType::OnFromBottom) {
        engine::Tween::Property(this, "panelOffset", ScreenHeight(), m_offAnimationDuration)
            .SetEase(QEasingCurve::InCubic)
            .OnComplete([this] { End(); });
    } else {
        engine::Tween::Property(panel, "scale", 0, m_offAnimationDuration)
            .SetEase(QEasingCurve::InCubic)
            .OnComplete(Guarded([this] { End(); }));
    }
}

void PopUpWindowBase::End()
{
    if (m_destroyOnClose) {
        engine::Destroy(this);
        return;
    }
    // A kept window is hidden first and only then leaves the closing state, so that it takes input
    // again when it is next opened.
    SetActive(false);
    SetClosing(false);
}

double PopUpWindowBase::ScreenHeight() const
{
    // The distance a sheet slides down on closing: the parent's height, or the window's own
    // without a parent.
    return parentItem() ? parentItem()->height() : height();
}

bool PopUpWindowBase::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event)
{
    // Returning true stops the event from reaching the child; outside closing, the children get
    // their input as usual.
    if (!m_isClosing || !event->isPointerEvent())
        return false;
    event->accept();
    return true;
}

void PopUpWindowBase::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void PopUpWindowBase::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void PopUpWindowBase::touchEvent(QTouchEvent* event)
{
    event->accept();
}

} // namespace trelm
