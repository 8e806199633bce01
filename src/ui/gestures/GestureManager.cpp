#include "GestureManager.h"

#include "PointerHit.h"

#include "ui/shell/Shell.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace trelm {

SwipeDirection GestureManager::DirectionOf(QPointF movement)
{
    if (std::abs(movement.x()) > std::abs(movement.y()))
        return movement.x() > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return movement.y() > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void GestureManager::Awake()
{
    WakeSingleton();
    engine::input::onPointerDown.Add(this, [this](QPointF at) {
        m_pressedAt = at;
        m_releasedAt.reset();
        m_isPressWithdrawn = false;
    });
    engine::input::onPointerUp.Add(this, [this](QPointF at) {
        m_releasedAt = at;
        // The control under the finger hears of the release before the next frame reads it as a swipe.
        if (!IsDetecting() || m_isGestureIgnored)
            return;
        if (m_pressedAt) // pressed and let go between two frames
            WithdrawPressOnGesture(*m_pressedAt, at, false);
        else if (m_isTracking)
            WithdrawPressOnGesture(m_start, at, m_isDragging);
    });
}

bool GestureManager::IsDetecting() const
{
    const IShell* shell = RegisteredShell();
    return m_globalDetection && !(shell && shell->IsLoadingShowing());
}

void GestureManager::OnDestroy()
{
    ForgetSingleton();
}

void GestureManager::SetIgnoreGesture(bool ignore)
{
    m_isGestureIgnored = ignore;
    if (ignore) {
        m_isTracking = false;
        m_isDragging = false;
    }
}

void GestureManager::Begin(QPointF position)
{
    m_start = m_current = position;
    m_isTracking = true;
    m_isDragging = false;
}

void GestureManager::End(QPointF position)
{
    m_current = position;
    const bool wasTracking = std::exchange(m_isTracking, false);
    if (wasTracking && !m_isDragging)
        DetectSwipe(m_start, position);
    m_isDragging = false;
}

void GestureManager::Update()
{
    const auto pressedAt = std::exchange(m_pressedAt, std::nullopt);
    const auto releasedAt = std::exchange(m_releasedAt, std::nullopt);
    if (!IsDetecting()) {
        Abandon();
        return;
    }
    if (m_isGestureIgnored)
        return;
    if (pressedAt)
        Begin(*pressedAt);
    if (engine::input::IsPressed() && m_isTracking)
        Hold(engine::input::PointerPosition());
    if (releasedAt)
        End(*releasedAt);
    else if (m_isTracking && !engine::input::IsPressed())
        End(m_current); // the release went by unseen
    Publish();
}

void GestureManager::Hold(QPointF position)
{
    m_current = position;
    if (!m_isDragging) {
        const double dx = std::abs(m_current.x() - m_start.x());
        const double dy = std::abs(m_current.y() - m_start.y());
        if (dx <= dy && dy >= m_dragThreshold) {
            m_isDragging = true;
            m_dragStart = m_current;
        }
    }
    WithdrawPressOnGesture(m_start, m_current, m_isDragging);
}

void GestureManager::WithdrawPressOnGesture(QPointF start, QPointF at, bool isDragging)
{
    // As a scroll view does for a flick: a press that moved on to a drag, or far enough sideways to end as a swipe,
    // taps nothing. Its drag moves a sheet under the finger, its swipe turns the tab; the row it began on stays.
    const bool isGesture = isDragging || std::abs(at.x() - start.x()) >= m_minSwipeDistance;
    if (!isGesture || m_isPressWithdrawn)
        return;
    m_isPressWithdrawn = true;
    engine::input::WithdrawPress();
}

void GestureManager::Publish()
{
    if (m_isDragging) {
        const QPointF delta = m_current - m_dragStart;
        m_lastDrag = {m_dragStart, m_current, delta, true, DirectionOf(delta)};
    } else {
        m_lastDrag.isDragging = false;
    }
    OnDragGesture.Raise(m_lastDrag);
}

void GestureManager::Abandon()
{
    m_isTracking = false;
    if (!std::exchange(m_isDragging, false))
        return;
    m_lastDrag.isDragging = false;
    OnDragGesture.Raise(m_lastDrag);
}

void GestureManager::DetectSwipe(QPointF start, QPointF end)
{
    const double across = std::abs(end.x() - start.x());
    // The sideways travel decides for every swipe, so a vertical one needs it too.
    if (across < m_minSwipeDistance)
        return;
    m_lastGesture = {DirectionOf(end - start), across > m_longSwipeDistance ? SwipeLength::Long : SwipeLength::Short,
                     across, start, end};
    engine::log::Info("SR:: Swipe: " + engine::EnumName(m_lastGesture.direction) + " (" +
                      engine::EnumName(m_lastGesture.length) + ")");
    OnSwipe.Raise(m_lastGesture);
}

void IgnoreGesture::OnEnable()
{
    engine::input::onPointerDown.Add(this, [this](QPointF at) {
        GestureManager* manager = GestureManager::Instance();
        if (!manager || !PointerHits(parentItem(), at))
            return;
        m_isHolding = true;
        manager->SetIgnoreGesture(true);
    });
    engine::input::onPointerUp.Add(this, [this](QPointF) {
        if (m_isHolding)
            Release();
    });
}

void IgnoreGesture::OnDisable()
{
    engine::input::onPointerDown.Remove(this);
    engine::input::onPointerUp.Remove(this);
    // A control hidden mid-press hears no release: let go for it, or gestures stay off.
    if (m_isHolding)
        Release();
}

void IgnoreGesture::Release()
{
    m_isHolding = false;
    GestureManager* manager = GestureManager::Instance();
    if (!manager)
        return;
    // After this frame, so that the release of the ignored press is not read as a swipe.
    engine::AtEndOfFrame(manager, [manager] { manager->SetIgnoreGesture(false); });
}

} // namespace trelm
