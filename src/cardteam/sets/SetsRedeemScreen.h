#pragma once

#include "cardteam/card/UICard.h"
#include "gateway/records/cardteam/CardSets.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/gestures/GestureData.h"

#include <QVariantList>

namespace trelm {

/// What redeeming a set uses up: the set's card and title, the cards placed or suggested in it, each marked as a
/// wildcard, as wanted by another set or as in this set only, and the other sets that the redemption affects. A
/// complete set can be redeemed from here; an incomplete one goes back.
class SetsRedeemScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::NimbButtonHandler, redeemBtn)
    SCENE_REF(trelm::NimbButtonHandler, cancelReedem)
    SCENE_REF(trelm::UICard, cardTemplate)
    SCENE_REF(engine::Picture, packCardImage)
    SCENE_REF(engine::Label, cardName)
    SCENE_STATE(bool, isComplete, SetIsComplete, false)
    SCENE_STATE(bool, isPack, SetIsPack, false)
    /// 0: the items in the set; 1: the sets affected.
    SCENE_STATE(int, tabIndex, SetTabIndexState, 0)
    /// One map a row: `name`, `ovr`, `program` and `marker` ("wildcard", "conflict" or "tick").
    SCENE_STATE(QVariantList, setItemInUses, SetSetItemInUses)
    SCENE_STATE(QStringList, setsEffected, SetSetsEffected)

public:
    using Component::Component;

    /// Fills the screen for the set; none keeps what it showed, as on a resume.
    void SetupRedeemScreen(const std::shared_ptr<SetDetailsScreenData>& setDetail);
    void OnExit();
    void OnSwipeHandler(const SwipeGestureData& gesture);
    Q_INVOKABLE void OnClick_ItemsInSet() { SetTabIndexState(0); }
    Q_INVOKABLE void OnClick_affectedItems() { SetTabIndexState(1); }
    void ShowRedeemSetConfirmation();
    void CancelRedeem();

private:
    std::shared_ptr<SetDetailsScreenData> m_data;
    quint64 m_fill = 0;
    bool m_isBound = false;
};

} // namespace trelm
