#pragma once

#include "cardteam/card/UICard.h"
#include "cardteam/detail/PromoteToStarterPopup.h"
#include "records/cardteam/Auctions.h"
#include "records/cardteam/CardBodies.h"
#include "records/cardteam/CardSets.h"

#include "shell/EStateKey.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/gestures/DragGesture.h"

namespace trelm {

/// The card detail's first tab: the card with its team, type, source, college and description, and one of its
/// panels. From an auction list: the bid panel, or for the player's own auction its panel with a cancel button.
/// From anywhere else: the binder panel with the card's actions.
class PlayerInfoScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::UICard, playerCard)
    SCENE_REF(engine::Label, timeLeftText)
    SCENE_REF(engine::Picture, timeLeftImage)
    SCENE_REF(engine::Label, myAuctionTimeLeftText)
    SCENE_REF(engine::Picture, myAuctionTimeLeftImage)
    SCENE_REF(trelm::NimbButtonHandler, bidButton)
    SCENE_REF(trelm::NimbButtonHandler, buyButton)
    SCENE_REF(trelm::NimbButtonHandler, toggleAuctionPanelButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, auctionCancelButton)
    SCENE_REF(trelm::NimbButtonHandler, promoteToStarterButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, addToSetButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, auctionButton)
    SCENE_REF(trelm::NimbButtonHandler, cancelAuctionButton)
    SCENE_OPTIONAL_REF(trelm::DragGesture, placeBidDragGesture)
    SCENE_REF(trelm::PromoteToStarterPopup, promoteToStarterPopup)

    SCENE_STATE(QString, teamNameText, SetTeamNameText)
    SCENE_STATE(QString, cardTypeText, SetCardTypeText)
    SCENE_STATE(QString, cardSourceText, SetCardSourceText)
    SCENE_STATE(QString, collegeNameText, SetCollegeNameText)
    SCENE_STATE(QString, descriptionText, SetDescriptionText)
    SCENE_STATE(bool, showBidPanel, SetShowBidPanel, false)
    SCENE_STATE(bool, isAuctionPanelOn, SetIsAuctionPanelOn, false)
    SCENE_STATE(bool, showMyAuctionPanel, SetShowMyAuctionPanel, false)
    SCENE_STATE(bool, showBinderPanel, SetShowBinderPanel, false)
    SCENE_STATE(bool, isBuyNowAvailable, SetIsBuyNowAvailable, false)
    SCENE_STATE(QString, currentBidText, SetCurrentBidText)
    SCENE_STATE(QString, totalBidCountText, SetTotalBidCountText)
    SCENE_STATE(QString, bidIncrementText, SetBidIncrementText)
    SCENE_STATE(QString, buyNowPriceText, SetBuyNowPriceText)
    SCENE_STATE(QString, maxAllowedBidText, SetMaxAllowedBidText)
    SCENE_STATE(QString, myAuctionCurrentBidText, SetMyAuctionCurrentBidText)
    SCENE_STATE(QString, myAuctionTotalBidCountText, SetMyAuctionTotalBidCountText)
    SCENE_STATE(QString, myAuctionBuyNowText, SetMyAuctionBuyNowText)
    SCENE_STATE(QString, myAuctionMinBuyText, SetMyAuctionMinBuyText)
    SCENE_STATE(QString, myAuctionMaxBuyText, SetMyAuctionMaxBuyText)
    /// The binder panel: whether the card is on auction by the player, and its property marks.
    SCENE_STATE(bool, isListed, SetIsListed, false)
    SCENE_STATE(bool, isAuctionable, SetIsAuctionable, false)
    SCENE_STATE(bool, isCollectible, SetIsCollectible, false)
    SCENE_STATE(bool, isSellable, SetIsSellable, false)

public:
    using Component::Component;

    /// Opens the form that asks for a new auction's duration and prices, and hands the body back once the player
    /// confirms; set by the screen that owns that form.
    using PostAuctionForm =
        std::function<void(const PostAuction_PostBody& body, std::function<void(const PostAuction_PostBody&)> onPost)>;
    static void SetPostAuctionForm(PostAuctionForm form);

    void SetupPlayerInfoAuctionScreen(const std::shared_ptr<AuctionDetail>& auctionDetail, int index,
                                      EStateKey entryState);
    void SetupPlayerInfoBinderScreen(const std::shared_ptr<AuctionDetail>& auctionDetail,
                                     const std::shared_ptr<PlayerCard>& starterCard,
                                     const std::shared_ptr<AuctionDetail>& myPostedAuctionDetail);
    void OnExitScreen();

    void HideAuctionPanel();
    void HideBottomPanels();
    /// Whether the bid panel is part of the tab, folded or not. The tab itself may be hidden already: the tab bar
    /// hides it before the next tab's handler asks.
    bool IsAuctionPanelActive() const { return m_showBidPanel; }
    bool isCardBought() const { return m_isCardBought; }
    const std::shared_ptr<AuctionDetail>& currentAuctionDetail() const { return m_currentAuctionDetail; }

    /// Raised with the auction that a bid's refresh brought, which the countdown then follows.
    engine::Event<std::shared_ptr<AuctionDetail>> onAuctionRefreshed;

    void PlaceBid() { PlaceBid(false); }
    void BuyNow() { PlaceBid(true); }
    Q_INVOKABLE void OnClick_ToggleAuctionPanel();
    void OnClick_CancelAuction();
    void OnClick_AuctionCard();
    void OnClick_PromoteToStarters();
    /// Offers the sets that would take the card and puts it into the one chosen.
    void OnClick_AddToSet();
    void OnDragGestureComplete(SwipeDirection direction);

    /// The steps after a confirmed bid, buy-out or posting; the popups call them.
    void OnPlaceBid(bool success, bool isBuyNow);
    void PostAuction(const PostAuction_PostBody& body);

private:
    void Reset();
    void SetUpPlayerInfoScreen(const std::shared_ptr<PlayerCard>& card, const std::shared_ptr<PlayerCard>& starter);
    void UpdateBidDetail();
    void PlaceBid(bool isBuyNow);
    void OnPlaceBidSuccessful();
    void OnCardBoughtSuccessful();
    void PostCancelAuction();
    void ShowAddToSetSelectionPopup(const std::shared_ptr<EligibleCardSetsForCard>& reply,
                                    const std::shared_ptr<PlayerCard>& card);
    void OnAddToSetOptionSelected(const std::shared_ptr<PlayerCard>& card, const EligibleCardSet& chosen);
    void OnSetCardDataReceived(const std::shared_ptr<PlayerCard>& card, const std::shared_ptr<SetDetailData>& reply,
                               const EligibleCardSet& chosen);
    void OnItemAddedToSet(const std::shared_ptr<SetDetailData>& reply);

    std::shared_ptr<AuctionDetail> m_currentAuctionDetail;
    std::shared_ptr<PlayerCard> m_currentPlayerCard;
    std::shared_ptr<PlayerCard> m_starterCard;
    EStateKey m_eStateKey = EStateKey::None;
    quint32 m_nextBidAmount = 0;
    int m_index = -1;
    bool m_isCardBought = false;
};

} // namespace trelm
