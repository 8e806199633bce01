#pragma once

#include "engine/scene/Component.h"

namespace trelm::devtools {

/// Closes whichever popup is on top, so that a queued one opens next.
class PopUpTest : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using engine::Component::Component;

    /// The popup given is not looked at: the top one closes, through the popup manager when one is loaded.
    Q_INVOKABLE void On1ButtonPopupClose(QObject* currPopup = nullptr);
};

/// Holds a button, as a screen that swaps a button's pictures would; it does nothing with it.
class ButtonSpriteSwitchingTest : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(QQuickItem, nimbButton)

public:
    using engine::Component::Component;
};

} // namespace trelm::devtools
