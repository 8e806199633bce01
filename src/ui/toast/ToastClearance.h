#pragma once

#include "engine/scene/Component.h"

namespace trelm {

/// Keeps the toasts above the item it sits in while that item shows: a bar or an action row at the foot of a screen.
class ToastClearance : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace trelm
