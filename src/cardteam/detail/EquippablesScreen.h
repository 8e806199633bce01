#pragma once

#include "engine/scene/Component.h"

#include <QVariantList>

namespace trelm {

struct PlayerCard;

/// The card's chemistries, a row each, in their display order.
class EquippablesScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QVariantList, chemistryRows, SetChemistryRows)

public:
    using Component::Component;

    /// Once per shown card.
    void InitEquippableScreen(const std::shared_ptr<PlayerCard>& playerCard);
    void OnExitScreen();
    bool isInitialized() const { return m_isInitialized; }

private:
    bool m_isInitialized = false;
};

} // namespace trelm
