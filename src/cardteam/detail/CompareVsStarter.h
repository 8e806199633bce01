#pragma once

#include "cardteam/card/UICard.h"

#include <QVariantList>

namespace trelm {

/// The card beside the current starter of its position: the overall rating and the key ratings as differences.
class CompareVsStarter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::UICard, playerUICard)
    SCENE_REF(trelm::UICard, starterPlayerUICard)
    /// The overall ratings' difference, one row once filled.
    SCENE_STATE(QVariantList, ovrRows, SetOvrRows)
    SCENE_STATE(QVariantList, attributeRows, SetAttributeRows)

public:
    using Component::Component;

    /// Refilled at every visit.
    void InitCompareVsStarter(const std::shared_ptr<PlayerCard>& playerCard,
                              const std::shared_ptr<PlayerCard>& starterCard);
};

} // namespace trelm
