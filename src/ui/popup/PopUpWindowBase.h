#pragma once

#include "PopUpData.h"

#include "ui/gestures/BaseGesture.h"

#include "engine/scene/Component.h"

#include <memory>

namespace trelm {

/// The base of every popup window: its opening and closing transitions, gesture forwarding and swipe-down to close.
/// A window is modal: it takes every tap that lands on it, and none at all once it is closing.
class PopUpWindowBase : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    enum class EPopUpAnimationType { OnFromBottom, PivotInOut, CenterInOut };
    Q_ENUM(EPopUpAnimationType)

private:
    SCENE_VALUE(EPopUpAnimationType, animationType, EPopUpAnimationType::OnFromBottom)
    SCENE_OPTIONAL_REF(QQuickItem, popupContent)
    SCENE_VALUE(double, onAnimationDuration, 0.5)
    SCENE_VALUE(double, offAnimationDuration, 0.3)
    SCENE_VALUE(double, amplitude, 0.5)
    SCENE_VALUE(double, period, 0.2)
    SCENE_VALUE(bool, destroyOnClose, true)
    SCENE_OPTIONAL_REF(trelm::BaseGesture, dragGesture)
    SCENE_OPTIONAL_REF(trelm::BaseGesture, swipeTabController)
    /// How far below its place the panel sits, in canvas units; a sliding panel starts where its view puts it.
    Q_PROPERTY(double panelOffset READ PanelOffset WRITE SetPanelOffset NOTIFY panelOffsetChanged)
    SCENE_STATE(bool, isClosing, SetClosing, false)

public:
    explicit PopUpWindowBase(QQuickItem* parent = nullptr);

    virtual void OnPopupOpen(std::shared_ptr<PopUpData> popUpData);
    /// What every close button, back action and completed swipe-down calls.
    Q_INVOKABLE virtual void OnClick_Close();
    /// Called by the popup manager once the window is off its stack.
    virtual void OnPopupClose();
    virtual void OnSwipeHandler(const SwipeGestureData& gestureData);
    virtual void OnDragHandler(const DragGestureData& dragData);
    virtual void OnAnimationComplete() {}

    /// The drag consumer's release decision: `Down` closes as the close button would.
    void OnGestureComplete(SwipeDirection direction);
    void UpdateAnimationType(EPopUpAnimationType newType) { m_animationType = newType; }

    EPopupType PopupType() const { return m_popupType; }
    void SetPopupType(EPopupType type) { m_popupType = type; }

    double PanelOffset() const { return m_panelOffset; }
    void SetPanelOffset(double offset);

Q_SIGNALS:
    void panelOffsetChanged();

protected:
    void On();
    void Off();

    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void End();
    double ScreenHeight() const;

    EPopupType m_popupType{};
    double m_panelOffset = 0;
    /// The panel is sliding in: a drag now would stop it halfway, and glide back there, below its place.
    bool m_isSliding = false;
};

} // namespace trelm
