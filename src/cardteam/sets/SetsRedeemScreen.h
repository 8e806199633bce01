#pragma once

#include "cardteam/card/UICard.h"
#include "cardteam/packs/LatePicture.h"
#include "cardteam/sets/SetItemInUse.h"
#include "records/cardteam/CardSets.h"
#include "ui/bars/TopBarDisplay.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/gestures/SwipeTabController.h"

#include <QPointer>

namespace trelm {

/// What redeeming a set uses up: the set's card and title, the cards placed or suggested in it, each marked as a
/// wildcard, as wanted by another set or as in this set only, and the other sets that the redemption affects. A
/// complete set can be redeemed from here; an incomplete one goes back.
class SetsRedeemScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::TopNavigationBar, topNavigationBar)
    SCENE_OPTIONAL_REF(trelm::SwipeTabController, swipeTabController)
    SCENE_REF(trelm::NimbButtonHandler, redeemBtn)
    SCENE_REF(trelm::NimbButtonHandler, cancelReedem)
    SCENE_REF(trelm::UICard, cardTemplate)
    SCENE_REF(engine::Picture, packCardImage)
    SCENE_REF(engine::Label, cardName)
    SCENE_REF(QQuickItem, setItemInUseParent)
    SCENE_REF(QQuickItem, setAffectedParent)
    SCENE_REF(QQuickItem, noAffectedSetsText)
    SCENE_STATE(bool, isComplete, SetIsComplete, false)
    SCENE_STATE(bool, isPack, SetIsPack, false)
    /// 0: the items in the set; 1: the sets affected.
    SCENE_STATE(int, tabIndex, SetTabIndexState, 0)

public:
    using Component::Component;

    /// Fills the screen for the set; none keeps what it showed, as on a resume.
    void SetupRedeemScreen(const std::shared_ptr<SetDetailsScreenData>& setDetail);
    void OnExit();
    void OnSwipeHandler(const SwipeGestureData& gesture);
    void OnClick_ItemsInSet();
    void OnClick_affectedItems();
    void ShowRedeemSetConfirmation();
    void CancelRedeem();

    const std::vector<QPointer<SetItemInUse>>& setItemInUses() const { return m_setItemInUses; }
    const std::vector<QPointer<SetItemInUse>>& setsEffected() const { return m_setsEffected; }

protected:
    void Start() override;

private:
    /// Removes the rows of the set shown before.
    void Reset();
    void OpenTab(int index);

    std::vector<QPointer<SetItemInUse>> m_setItemInUses;
    std::vector<QPointer<SetItemInUse>> m_setsEffected;
    std::shared_ptr<SetDetailsScreenData> m_data;
    LatePicture m_packPicture;
    bool m_isBound = false;
};

} // namespace trelm
