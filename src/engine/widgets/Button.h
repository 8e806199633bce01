#pragma once

#include "engine/core/Event.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace engine {

/// A control that is tapped: pressed while a pointer is down on it, clicked when that pointer is lifted on it.
/// A scroll view around it takes the pointer over once it drags, and a press withdrawn for a gesture of the screen
/// (`input::WithdrawPress`) clicks nothing. A disabled button takes no input.
class Button : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    bool IsPressed() const { return m_isPressed; }
    bool IsInteractable() const { return isEnabled(); }
    void SetInteractable(bool interactable);

    /// Runs the click as a tap would.
    void Click();
    /// Given every click to run: it runs the click's listeners, or refuses the click, which then reaches none. Empty
    /// lets every click through.
    using ClickGate = std::function<void(const std::function<void()>& click)>;
    void SetClickGate(ClickGate gate) { m_clickGate = std::move(gate); }

    /// Raised on every click, before `clicked`.
    Event<> onClick;

Q_SIGNALS:
    void pressedChanged();
    void interactableChanged();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void SetPressed(bool pressed);
    void Withdraw();
    /// The pointer that pressed the button is gone from it: lifted, or taken by another item.
    void LetGo();

    bool m_isPressed = false;
    bool m_isWithdrawn = false;
    ClickGate m_clickGate;
};

} // namespace engine
