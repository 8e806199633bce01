#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// Keeps the item it sits in centred on the drawn glyphs of a text, however the text is aligned or sized.
class MiddlePositionOfText : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Label, text)

public:
    using Component::Component;

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

} // namespace trelm
