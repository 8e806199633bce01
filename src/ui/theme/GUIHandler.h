#pragma once

#include "ColorModeSwitcher.h"

#include "engine/scene/Component.h"

namespace trelm {

/// The base of every element that follows the colour mode: while enabled it hears each switch, and on being
/// enabled it takes the current mode.
class GUIHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")

public:
    using Component::Component;

    virtual void HandleColorModeSwitch(EColorMode /*mode*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace trelm
