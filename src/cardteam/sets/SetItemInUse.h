#pragma once

#include "records/cardteam/PlayerCard.h"

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// One row of the redeem screen: a card that the redemption uses up, with its rating, program and one mark (a
/// wildcard, wanted by another set, or in this set only), or the name of another set that it affects.
class SetItemInUse : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Label, itemName)
    SCENE_OPTIONAL_REF(engine::Label, itemOvr)
    SCENE_OPTIONAL_REF(engine::Label, itemProgram)
    SCENE_OPTIONAL_REF(QQuickItem, itemOvrContainer)
    SCENE_OPTIONAL_REF(QQuickItem, tickImage)
    SCENE_OPTIONAL_REF(QQuickItem, wildCardImage)
    SCENE_OPTIONAL_REF(QQuickItem, conflictImage)

public:
    using Component::Component;

    void SetupItem(const QString& name);
    /// Reads the card's `IsWildCard` and `UsedInAnotherSet`, which the screen has set from the card's position.
    void SetupItem(const PlayerCard& card);
};

} // namespace trelm
