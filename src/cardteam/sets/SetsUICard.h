#pragma once

#include "cardteam/sets/SetDetailLoader.h"

namespace trelm {

/// A position tile of the set detail: the card with the icon of what can be done there, and a tap that offers it.
class SetsUICard : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::UICard, card)
    SCENE_REF(trelm::NimbButtonHandler, actionButton)
    /// A `PlayerCardActionType` value.
    SCENE_STATE(int, action, SetAction, 0)
    SCENE_STATE(bool, showWildcard, SetShowWildcard, false)
    SCENE_STATE(bool, showOtherSets, SetShowOtherSets, false)
    DYNAMIC_SCROLL_TUPLE(SetPositionTile)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<SetPositionTile>& data, int index);
    void OnClick_AuctionButton();

private:
    std::shared_ptr<SetPositionTile> m_tile;
    bool m_isBound = false;
};

} // namespace trelm
