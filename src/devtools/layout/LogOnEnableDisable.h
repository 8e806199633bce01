#pragma once

#include "engine/scene/Component.h"

namespace trelm::devtools {

/// Logs when its item is enabled or disabled, by its object name.
class LogOnEnableDisable : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using engine::Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace trelm::devtools
