#pragma once

#include "cardteam/card/UICard.h"
#include "cardteam/packs/LatePicture.h"
#include "ui/buttons/NimbButtonHandler.h"

#include "engine/core/Tween.h"

namespace trelm {

class RewardScreen;

/// A card of the reward screen: the card face, or a pack won inside the pack. Offered in a draft, it stays face
/// down until it comes into focus, is revealed then, and marks itself when picked. Any card flips to its back.
class PackUICard : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    /// The card face; it also turns for the flip.
    SCENE_REF(trelm::UICard, card)
    SCENE_REF(trelm::NimbButtonHandler, cardButton)
    SCENE_REF(engine::Picture, cardBackImage)
    SCENE_REF(engine::Picture, packCardImage)
    SCENE_REF(engine::Label, packCardNameText)
    /// Back-side information, shown when flipped.
    SCENE_REF(engine::Label, backTitleText)
    SCENE_REF(engine::Label, backDetailText)
    SCENE_STATE(bool, isNestedPack, SetIsNestedPack, false)
    /// The face is shown; a draft card waits face down until its reveal.
    SCENE_STATE(bool, isCardRevealed, SetIsCardRevealed, true)
    /// The reveal animation plays while this is set: from face down to the face as `revealed` turns true.
    SCENE_STATE(bool, isRevealing, SetIsRevealing, false)
    SCENE_STATE(bool, revealed, SetRevealed, false)
    SCENE_STATE(bool, currentState, SetCurrentState, false)
    SCENE_STATE(bool, isShowingBack, SetIsShowingBack, false)
    SCENE_STATE(double, flipAngle, SetFlipAngle, 0)
    /// Plays the reveal on its first layer; the face is given back to taps once that has played out.
    SCENE_OPTIONAL_REF(QQuickItem, revealAnimator)
    DYNAMIC_SCROLL_TUPLE(PlayerCard)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<PlayerCard>& cardData, int tupleIndex);
    void OnFocus() override;
    void OnUnFocus() override;
    /// Picks the card, or gives the pick back, when the reward screen allows it.
    void OnSelected() override;
    Q_INVOKABLE void OnClick_Flip();
    void ToggleCardSelection();

    const std::shared_ptr<PlayerCard>& playerCard() const { return m_playerCard; }

protected:
    void OnDestroy() override;

private:
    /// Ends a reveal that is under way, giving taps back.
    void AbandonReveal();
    void SetupAdditionalInfo();
    void OnCardAdditionalDataFetch();
    engine::Routine DelayedRaycasterToggle();
    RewardScreen* Screen() const;

    std::shared_ptr<PlayerCard> m_playerCard;
    /// Counts the fills, so that a reveal asked for by an earlier fill does nothing when it answers.
    quint64 m_fill = 0;
    LatePicture m_packPicture;
    LatePicture m_backPicture;
    bool m_isFlipping = false;
    bool m_isRequesting = false;
    bool m_isBound = false;
    engine::Tween m_flipSequence;
};

} // namespace trelm
