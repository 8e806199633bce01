#pragma once

#include "engine/scene/Component.h"

#include <QVariantList>

namespace trelm {

struct PlayerCard;

/// The key ratings of the card's position, a bar each.
class AttributesScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QVariantList, attributeRows, SetAttributeRows)

public:
    using Component::Component;

    /// Once per shown card. A card whose position has no list of ratings shows none.
    void InitAttributeCompareScreen(const std::shared_ptr<PlayerCard>& baseCard);
    void OnExitScreen() { m_isInitialized = false; }
    bool isInitialized() const { return m_isInitialized; }

private:
    bool m_isInitialized = false;
};

} // namespace trelm
