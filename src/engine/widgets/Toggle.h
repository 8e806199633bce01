#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A switch that flips when tapped.
class Toggle : public engine::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)

public:
    explicit Toggle(QQuickItem* parent = nullptr);

    bool IsOn() const { return m_isOn; }
    /// Raises `onValueChanged` when the value changes.
    void SetIsOn(bool isOn);
    /// Sets the value quietly.
    void SetIsOnWithoutNotify(bool isOn);

    Event<bool> onValueChanged;

Q_SIGNALS:
    void isOnChanged();

private:
    bool m_isOn = false;
};

} // namespace engine
