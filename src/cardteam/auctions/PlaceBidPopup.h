#pragma once

#include "cardteam/card/UICard.h"
#include "ui/popup/PopUpWindowBase.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// The window that confirms a bid or a buy-out on an auction and sends it. The window is gone before the answer
/// comes: what follows goes to the request's own callback, which alone decides what happens next. Opened over the
/// set binder view it confirms putting the card into the set instead, with no price.
class PlaceBidPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, titleText)
    SCENE_REF(engine::Label, descriptionText)
    SCENE_REF(engine::Label, priceText)
    SCENE_REF(engine::Label, placeBidText)
    SCENE_REF(engine::Button, confirmBidButton)
    SCENE_LIST(engine::Button, closeBidButtons)
    SCENE_REF(trelm::UICard, playerBidUICard)
    SCENE_STATE(bool, isAddToSet, SetIsAddToSet, false)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    /// Sends once, whatever taps follow, and closes.
    void OnClick_Confirm();

    /// Sends `bidOnAuction` for the request and tells its callback how it went. The busy overlay stays up for the
    /// callback to lower; without a callback it is lowered here. A request without an auction or a price sends
    /// nothing.
    static void PlaceBid(const std::shared_ptr<PlaceBidPopupData>& request);

private:
    std::shared_ptr<PlaceBidPopupData> m_request;
};

} // namespace trelm
