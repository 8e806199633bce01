#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// Keeps the item it sits in as wide as a text: a pill around a changing label, say.
class SetWidthFromText : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Label, targetText)

public:
    using Component::Component;

    Q_INVOKABLE void RefreshWidth();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QMetaObject::Connection m_changed;
};

} // namespace trelm
