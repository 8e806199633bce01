#pragma once

#include "engine/scene/Component.h"

namespace trelm {

/// Keeps its scene's top item, with all below it, when a later load replaces the scenes.
class DontDestroyOnLoadObject : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;
};

} // namespace trelm
