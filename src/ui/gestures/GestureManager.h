#pragma once

#include "GestureData.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace trelm {

/// The one tracker of whole-screen gestures. Once a frame it follows the pointer, tells a vertical drag from a
/// swipe, publishes the drag record every frame and a swipe record for each swipe. It rests while the busy overlay
/// shows, and a press it can no longer follow ends as a release.
class GestureManager : public engine::Component, public engine::Singleton<GestureManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, minSwipeDistance, 50)
    SCENE_VALUE(double, longSwipeDistance, 200)
    SCENE_VALUE(double, dragThreshold, 10)
    SCENE_VALUE(bool, globalDetection, false)

public:
    using Component::Component;

    engine::Event<const DragGestureData&> OnDragGesture;
    engine::Event<const SwipeGestureData&> OnSwipe;

    const SwipeGestureData& LastGesture() const { return m_lastGesture; }
    SwipeDirection LastSwipeDirection() const { return m_lastGesture.direction; }
    const DragGestureData& LastDrag() const { return m_lastDrag; }
    bool IsGestureIgnored() const { return m_isGestureIgnored; }
    bool IsDragging() const { return m_isDragging; }
    QPointF DragStartPosition() const { return m_dragStart; }
    QPointF CurrentPointerPosition() const { return m_current; }

    void SetIgnoreGesture(bool ignore);
    /// A press and its release, as the frame's detection records them.
    void Begin(QPointF position);
    void End(QPointF position);

    /// Left over right, down under up: the larger travel decides; no travel at all is `Down`.
    static SwipeDirection DirectionOf(QPointF movement);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool IsDetecting() const;
    void Hold(QPointF position);
    /// Once the press from `start` is a drag or travelled far enough to be a swipe, the control holding it lets go.
    void WithdrawPressOnGesture(QPointF start, QPointF at, bool isDragging);
    void Publish();
    void DetectSwipe(QPointF start, QPointF end);
    /// The press is no longer followed: a drag in progress ends, and its consumers hear so once.
    void Abandon();

    SwipeGestureData m_lastGesture;
    DragGestureData m_lastDrag;
    QPointF m_start;
    QPointF m_current;
    QPointF m_dragStart;
    bool m_isTracking = false;
    bool m_isDragging = false;
    bool m_isGestureIgnored = false;
    bool m_isPressWithdrawn = false;
    // Pointer edges since the last frame, so that a press and release between two frames are both seen.
    std::optional<QPointF> m_pressedAt;
    std::optional<QPointF> m_releasedAt;
};

/// Put on a control (a slider, a pager, say) whose presses must not become gestures.
class IgnoreGesture : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Release();

    bool m_isHolding = false;
};

} // namespace trelm
