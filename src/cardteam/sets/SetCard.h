#pragma once

#include "cardteam/card/UICard.h"
#include "cardteam/packs/LatePicture.h"
#include "records/cardteam/CardSets.h"
#include "ui/buttons/NimbButtonHandler.h"

namespace trelm {

/// One set in the sets grid: its card (or its pack's picture), title, description, progress and badges; a tap
/// opens its detail.
class SetCard : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::UICard, playerCardRef)
    SCENE_REF(engine::Picture, packImage)
    SCENE_REF(engine::Label, title)
    SCENE_REF(engine::Label, description)
    SCENE_REF(engine::Label, required)
    SCENE_REF(engine::Label, progressTitle)
    SCENE_REF(trelm::NimbButtonHandler, onClickBtn)
    SCENE_STATE(double, requiredProgress, SetRequiredProgress, 0)
    /// The share of the positions that hold a placed card, suggestions left out.
    SCENE_STATE(double, placedProgress, SetPlacedProgress, 0)
    SCENE_STATE(bool, isPack, SetIsPack, false)
    /// The ready-to-redeem look, in place of the in-progress one.
    SCENE_STATE(bool, isComplete, SetIsComplete, false)
    SCENE_STATE(bool, showMultipleSets, SetShowMultipleSets, false)
    SCENE_STATE(bool, showRepeatable, SetShowRepeatable, false)
    SCENE_STATE(bool, showTimeLimited, SetShowTimeLimited, false)
    SCENE_STATE(bool, showItemsReturned, SetShowItemsReturned, false)
    DYNAMIC_SCROLL_TUPLE(SetDetailsScreenData)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<SetDetailsScreenData>& data, int index);
    void OnClick_ShowSetDetail();

private:
    std::shared_ptr<SetDetailsScreenData> m_slotDetailsScreenData;
    LatePicture m_packPicture;
    bool m_isBound = false;
};

} // namespace trelm
