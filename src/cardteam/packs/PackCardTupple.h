#pragma once

#include "cardteam/card/CardFace.h"
#include "cardteam/packs/LatePicture.h"
#include "records/cardteam/PlayerCard.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/list/DynamicScrollTuple.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace trelm {

/// One unopened pack in the packs grid: its picture and name; a tap opens it.
class PackCardTupple : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Picture, packImage)
    SCENE_OPTIONAL_REF(engine::Label, packNameText)
    SCENE_REF(trelm::NimbButtonHandler, nimbButton)
    /// The wrapper's colour by the pack's tier, which shows while its picture is on its way or missing.
    SCENE_STATE(QColor, lookColor, SetLookColor, RarityColor(0))
    DYNAMIC_SCROLL_TUPLE(PackCard)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<PackCard>& data, int index);
    void OnClick_PackCard();

    const std::shared_ptr<PackCard>& packCardData() const { return m_packCardData; }

private:
    std::shared_ptr<PackCard> m_packCardData;
    int m_tupleIndex = -1;
    LatePicture m_packPicture;
    bool m_isBound = false;
};

} // namespace trelm
