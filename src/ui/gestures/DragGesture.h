#pragma once

#include "BaseGesture.h"

#include <limits>

namespace trelm {

/// Pulls a panel down with the finger. Released past a share of its visible height, the panel is to close;
/// otherwise it glides back. The owner hears the decision and closes or keeps the panel.
class DragGesture : public trelm::BaseGesture {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, canSnapBack, true)
    SCENE_VALUE(double, snapSpeed, 12)
    /// A drag counts only when it starts inside this item.
    SCENE_OPTIONAL_REF(QQuickItem, draggableArea)
    /// The panel whose visible height sets the threshold; it moves too when nothing else is named.
    SCENE_REF(QQuickItem, content)
    SCENE_OPTIONAL_REF(QQuickItem, draggableContent)
    /// The moving item's property that places it, in canvas units growing downwards: "y", or a window's offset.
    SCENE_VALUE(QByteArray, positionProperty, "y")
    /// Where the panel sits open; its place at the start when not given (a sliding window gives 0).
    SCENE_VALUE(double, openPosition, std::numeric_limits<double>::quiet_NaN())

public:
    /// Share of the visible height past which a downward release closes.
    static constexpr double kDragThreshold = 0.3;

    using BaseGesture::BaseGesture;

    /// `Down`: the panel is to close; `Up`: it stays open.
    engine::Event<SwipeDirection> OnDragGestureComplete;

    void OnDragHandler(const DragGestureData& dragData) override;

    bool IsDragging() const { return m_isDragging; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    QQuickItem* Target() const;
    double Position() const;
    void Place(double position);
    double VisibleHeight() const;
    /// The topmost item below the window's: the canvas, in whose units positions are counted.
    QQuickItem* Canvas() const;
    double ScreenHeight() const;
    void ReleaseDecision();
    void HapticStep();

    bool m_isStarted = false;
    double m_openY = 0;
    double m_threshold = 0;
    double m_dragStartY = 0;
    double m_currentY = 0;
    SwipeDirection m_previousHapticDirection = SwipeDirection::Up;
    SwipeDirection m_currentDragDirection = SwipeDirection::Down;
    bool m_isDragging = false;
    bool m_isSnapping = false;
    bool m_isValidDrag = false;
};

} // namespace trelm
