#pragma once

#include "cardteam/auctions/PlaceBidPopupData.h"
#include "cardteam/card/UICard.h"
#include "ui/popup/PopUpWindowBase.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

#include <QStringList>
#include <QVariantList>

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
    // The paged view that a player card gets in the add-to-set form: the card, its back with the ratings of its
    // position, and its chemistries.
    SCENE_STATE(bool, isPaged, SetIsPaged, false)
    SCENE_OPTIONAL_REF(trelm::UICard, playerAddToSetUICard)
    SCENE_OPTIONAL_REF(engine::Label, addToSetTextDisc)
    SCENE_OPTIONAL_REF(QQuickItem, chemistriesContainer)
    /// Every picture that shows the card's back.
    SCENE_LIST(engine::Picture, backIcon)
    /// The chemistry icon slots, in display order.
    SCENE_LIST(engine::Picture, chemistryTuples)
    SCENE_VALUE(QString, defaultChemistryIcon)
    /// How many rating rows the back has room for.
    SCENE_VALUE(int, attributeRowCount, 0)
    SCENE_STATE(QString, firstName, SetFirstName)
    SCENE_STATE(QString, secondName, SetSecondName)
    SCENE_STATE(QString, teamIcon, SetTeamIcon)
    SCENE_STATE(QString, heightText, SetHeightText)
    SCENE_STATE(QString, weightText, SetWeightText)
    /// The ratings of the card's position, as `DetailRows::Attribute` gives them.
    SCENE_STATE(QVariantList, attributeRows, SetAttributeRows)
    /// The shown chemistries' names, slot by slot.
    SCENE_STATE(QStringList, chemistryNames, SetChemistryNames)
    SCENE_STATE(bool, hasChemistries, SetHasChemistries, false)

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
    void SetupAddToSetUI();
    void SetupAttributes(const PlayerCard& card);
    void SetupChemistries(const PlayerCard& card);

    std::shared_ptr<PlaceBidPopupData> m_request;
};

} // namespace trelm
