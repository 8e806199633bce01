#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// The panel that a list screen shows in place of an empty list or a failed request.
class EmptyStateScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, emptyStateText)

public:
    using Component::Component;

    /// Shows the panel with the text of the key, or the key itself when there is no such text.
    void SetEmptyState(const QString& key);
};

} // namespace trelm
