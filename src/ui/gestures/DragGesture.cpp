/*
 * Moves a panel with a vertical drag and, on release, tells listeners whether it is to close or
 * stay. OnDragHandler is driven by a stream of records: the first dragging one fixes the start and
 * the threshold, later ones place the panel, and the first idle one leads to ReleaseDecision. The
 * idle records after that drive the glide back, so it advances only while they keep arriving.
 */
#include "DragGesture.h"

#include "PointerHit.h"

#include "ui/haptics/Haptic.h"

#include "engine/core/Clock.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"

#include <QQuickWindow>

#include <cmath>

namespace trelm {

QQuickItem* DragGesture::Target() const
{
    return draggableContent() ? draggableContent() : content();
}

double DragGesture::Position() const
{
    QQuickItem* target = Target();
    return target ? target->property(m_positionProperty.constData()).toDouble() : 0;
}

void DragGesture::Place(double position)
{
    if (QQuickItem* target = Target())
        target->setProperty(m_positionProperty.constData(), position);
}

QQuickItem* DragGesture::Canvas() const
{
    const QQuickItem* root = window() ? window()->contentItem() : nullptr;
    QQuickItem* item = const_cast<DragGesture*>(this);
    while (item->parentItem() && item->parentItem() != root)
        item = item->parentItem();
    return item;
}

double DragGesture::ScreenHeight() const
{
    return Canvas()->height();
}

double DragGesture::VisibleHeight() const
{
    QQuickItem* panel = content();
    if (!panel)
        return 0;
    // In canvas units, y down: what of the panel lies between the screen's top and bottom edges.
    const QRectF onScreen = panel->mapRectToItem(Canvas(), panel->boundingRect());
    // A panel from 200 to 1200 on a screen of 800 shows 600; one wholly off the screen gives 0,
    // not a negative height.
    return std::max(0.0, std::min(onScreen.bottom(), ScreenHeight()) - std::max(onScreen.top(), 0.0));
}

void DragGesture::Start()
{
    // Tells OnDisable that m_openY holds a real position to restore.
    m_isStarted = true;
    m_openY = std::isnan(m_openPosition) ? Position() : m_openPosition;
}

void DragGesture::OnDragHandler(const DragGestureData& dragData)
{
    if (!CanUse())
        return;
    if (dragData.isDragging && !m_isDragging) {
        // The records of one drag share a start point, so a drag begun outside the area fails this
        // test again on later records.
        if (m_isValidDrag || (draggableArea() && !PointerHits(draggableArea(), dragData.start))) {
            m_isValidDrag = false; // the rest of this drag is ignored too
            return;
        }
        m_isDragging = true;
        m_isSnapping = false;
        m_isValidDrag = true;
        m_currentY = m_dragStartY = Position();
        // Measured before the panel moves, since pulling it down shrinks the visible height.
        m_threshold = VisibleHeight() * kDragThreshold;
        if (QQuickItem* target = Target())
            engine::Tween::KillAll(target);
        return;
    }
    if (dragData.isDragging && m_isValidDrag) {
        // The record's y grows upwards, the panel's position downwards.
        m_currentY = std::clamp(m_dragStartY - dragData.delta.y(), m_openY, m_openY + ScreenHeight());
        Place(m_currentY);
        HapticStep();
        return;
    }
    if (!dragData.isDragging && m_isValidDrag && m_isDragging) {
        m_isDragging = false;
        m_isValidDrag = false;
        ReleaseDecision();
        return;
    }
    if (!dragData.isDragging) {
        m_isValidDrag = false;
        if (m_isSnapping && m_canSnapBack) {
            // At speed 12, a frame of 1/60 s covers a fifth of the distance left; the cap at 1
            // keeps a long frame from overshooting.
            const double step = std::clamp(engine::clock::DeltaTime() * m_snapSpeed, 0.0, 1.0);
            m_currentY += (m_dragStartY - m_currentY) * step;
            Place(m_currentY);
        }
    }
}

void DragGesture::ReleaseDecision()
{
    const double moved = std::abs(m_currentY - m_dragStartY);
    // With a threshold of 180 on a freshly enabled panel, a release 200 down raises Down, while
    // 100 down starts the glide and raises Up. A closing decision leaves m_currentDragDirection at
    // Up; a later downward release then closes at any distance, until an upward one passes the
    // threshold or OnDisable resets it.
    const bool isPast = moved > m_threshold;
    if (m_currentY < m_dragStartY) { // moved up
        if (m_currentDragDirection == SwipeDirection::Down || isPast) {
            m_isSnapping = true;
            m_currentDragDirection = SwipeDirection::Down;
            OnDragGestureComplete.Raise(SwipeDirection::Up);
        } else {
            OnDragGestureComplete.Raise(SwipeDirection::Down);
        }
        return;
    }
    if (m_currentDragDirection == SwipeDirection::Up || isPast) {
        m_currentDragDirection = SwipeDirection::Up;
        OnDragGestureComplete.Raise(SwipeDirection::Down);
    } else {
        m_isSnapping = true;
        OnDragGestureComplete.Raise(SwipeDirection::Up);
    }
}

void DragGesture::HapticStep()
{
    const double moved = std::abs(m_currentY - m_dragStartY);
    // Outside the threshold when the previous tick was inside it, and back.
    const bool wantsOutside =
        (m_currentDragDirection == SwipeDirection::Down) == (m_previousHapticDirection == SwipeDirection::Up);
    // The two directions together remember which side ticked last, so holding still beyond the
    // threshold does not repeat the tick. With 180, one tick comes on reaching 180 and the next on
    // coming back to it.
    const bool tick = wantsOutside ? moved >= m_threshold : moved <= m_threshold;
    if (!tick)
        return;
    Haptic::HapticFeedback(Haptic::HapticType::Click, Haptic::HapticType::Tick);
    m_previousHapticDirection =
        m_previousHapticDirection == SwipeDirection::Up ? SwipeDirection::Down : SwipeDirection::Up;
}

void DragGesture::OnApplicationPause(bool /*paused*/)
{
    // Only a drag in progress has a release to decide; otherwise a pause would close an untouched panel.
    if (!m_isDragging)
        return;
    // Cleared first, so that the next idle record does not decide the same drag a second time.
    m_isDragging = false;
    m_isValidDrag = false;
    ReleaseDecision();
}

void DragGesture::OnDisable()
{
    if (m_isStarted)
        Place(m_openY);
    m_isDragging = m_isSnapping = m_isValidDrag = false;
    // Forgets an earlier closing decision, so the next downward drag has the full threshold to
    // pass again.
    m_previousHapticDirection = SwipeDirection::Up;
    m_currentDragDirection = SwipeDirection::Down;
    m_threshold = VisibleHeight() * kDragThreshold;
}

} // namespace trelm
