#pragma once

#include "engine/scene/Component.h"

namespace trelm {

/// Lowers the item it sits in by the phone's lower inset, so that a bar at the bottom runs on under the home bar.
class BottomSafeAreaAdjustment : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void Calculate();

protected:
    void Start() override { Calculate(); }
};

} // namespace trelm
