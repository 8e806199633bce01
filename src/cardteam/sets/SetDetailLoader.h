#pragma once

#include "cardteam/card/UICard.h"
#include "cardteam/packs/LatePicture.h"
#include "records/cardteam/CardSets.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/list/DynamicScroll.h"

namespace trelm {

/// One position of a set as its tile shows it: the card there (or the slot's card for an empty one), what the tile
/// offers, and the marks of the position. Kept per tile, since one card record serves every empty position of its
/// slot.
struct SetPositionTile {
    std::shared_ptr<PlayerCard> card;
    PlayerCardActionType action = PlayerCardActionType::PlayerDetail;
    std::optional<bool> isWildCard;
    std::optional<bool> usedInAnotherSet;
    /// The binder filter of the slot's card, when there is one: it finds the cards that fit the position.
    std::optional<std::vector<Filter_Node>> filterNodeList;
    /// The position's place among all the set's tiles, from 0.
    int index = 0;
    /// The slot that the position belongs to, and the position's own number within it.
    int slotId = 0;
    int slotPosition = 0;
};

/// One set in detail: its card, description and progress, and a tile for each position that says what can be done
/// there: remove the card placed, fill from the binder, or find the card in the auction house. It also redeems the
/// set for the redeem screen.
class SetDetailLoader : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, description)
    SCENE_REF(engine::Label, progressText)
    SCENE_REF(engine::Label, progress)
    SCENE_REF(trelm::NimbButtonHandler, redeemBtn)
    SCENE_REF(trelm::UICard, cardTemplate)
    SCENE_REF(engine::Picture, packCardImage)
    SCENE_REF(trelm::DynamicScroll, setScroll)
    SCENE_OPTIONAL_REF(QQuickItem, legendPanel)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, legendToggleButton)
    /// Says how many of the positions counted hold a placed card and how many only a suggested one; hidden when
    /// none is suggested.
    SCENE_OPTIONAL_REF(engine::Label, placedSummary)
    SCENE_STATE(double, requiredProgress, SetRequiredProgress, 0)
    /// The share of the positions that hold a placed card, suggestions left out.
    SCENE_STATE(double, placedProgress, SetPlacedProgress, 0)
    SCENE_STATE(bool, isComplete, SetIsComplete, false)
    SCENE_STATE(bool, isPack, SetIsPack, false)
    /// The set's own name: the top bar names only the sets area.
    SCENE_STATE(QString, setTitle, SetSetTitle)

public:
    using Component::Component;

    void LoadSetData(const std::shared_ptr<SetDetailsScreenData>& setDetail);
    void AddCardFromBinder(const SetPositionTile& tile);
    void AddCardFromAuction(const SetPositionTile& tile);
    void RemoveCard(qint64 cardInstanceId);
    void RedeemSet();
    void ShowRedeemScreen();
    void ToggleLegend();

    const std::shared_ptr<SetDetailsScreenData>& setDetails() const { return m_setDetails; }
    const std::vector<std::shared_ptr<SetPositionTile>>& tiles() const { return m_tiles; }

    /// The position chosen for the next addition, counted within its slot; -1 for none.
    int CurrentAddToSetSlotIndex = -1;
    /// The slot of that position; -1 for none.
    int CurrentAddToSetSlotId = -1;

private:
    void CreateSetCardDataList();
    void RemoveCardRPC(qint64 cardInstanceId, std::function<void(bool)> onComplete);
    void DoRedeemRPC(std::function<void(bool)> onComplete);

    std::shared_ptr<SetDetailsScreenData> m_setDetails;
    std::vector<std::shared_ptr<SetPositionTile>> m_tiles;
    LatePicture m_packPicture;
    bool m_isBound = false;
};

} // namespace trelm
