#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// Shows the app's full version in its label.
class BuildInfo : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, buildInfoText)

protected:
    void Start() override;
};

} // namespace trelm
