/*
 * Fills the info tab for an auction or for a binder card and carries out what its buttons ask for.
 * Both setups begin with Reset, then SetUpPlayerInfoScreen writes the card's texts, and the
 * fitting panel is opened with its listeners. The later actions work on m_currentAuctionDetail and
 * m_currentPlayerCard, so a setup must come before them; OnExitScreen clears both. A bid runs from
 * PlaceBid through its popup to OnPlaceBid, which reloads the hub data before the auction is
 * refreshed or the purchase announced. Adding to a set takes three requests, with the player's
 * choice after the first.
 */
#include "cardteam/detail/PlayerInfoScreen.h"
#include "cardteam/auctions/PlaceBidPopupData.h"

#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardTeamGateway.h"
#include "cardteam/sets/SetAddition.h"
#include "cardteam/sets/SetsLoader.h"
#include "cardteam/shell/CardTeamShell.h"
#include "cardteam/shell/Refusal.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/College.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/Hub.h"
#include "records/cardteam/Packs.h"
#include "records/cardteam/StaticInfo.h"

#include "gateway/client/NetworkManager.h"
#include "shell/utility/ConstantData.h"
#include "shell/utility/Utility.h"

#include "engine/core/Numbers.h"

namespace trelm {
namespace {

using Api = NetworkConfig::NetworkAPIs;

// One form shared by all instances of the screen, empty until SetPostAuctionForm is called. While
// it is empty a binder setup disables the auction button, and OnClick_AuctionCard returns at once.
PlayerInfoScreen::PostAuctionForm& Form()
{
    static PlayerInfoScreen::PostAuctionForm form;
    return form;
}

// Gives NA both when the static data is not loaded and when it has no such team.
QString TeamName(const PlayerCard& card)
{
    const StaticInfo* info = CardTeamData::CurrentStaticInfo();
    const Team* team = info ? info->TovarTeamInfoMap.Find(card.TeamId) : nullptr;
    return team ? team->DisplayName : "NA";
}

// Asks for a reply without an error code and a wallet with entries for all three currencies; one
// missing entry makes OnPlaceBid sign the player out.
bool HasWholeWallet(const EnterHubData& hub)
{
    if (!hub.responseData || hub.responseData->uiErrorCode != 0 || !hub.wallet)
        return false;
    const auto& balances = hub.wallet->balances;
    return balances.Find(CurrencyType::COIN) && balances.Find(CurrencyType::POINT) &&
           balances.Find(CurrencyType::TRAINING);
}

// Empty without a network manager or a selected persona, so callers must rule out the empty string
// before comparing.
QString SelectedPersonaId()
{
    auto* network = NetworkManager::Instance();
    const auto persona = network ? network->GetSelectedPersona() : std::nullopt;
    return persona ? persona->personaId : QString();
}

} // namespace

void PlayerInfoScreen::SetPostAuctionForm(PostAuctionForm form)
{
    Form() = std::move(form);
}

// Blanks the texts and panels before a setup and on exit. The stored card and auction are left
// alone here; the setups overwrite them and OnExitScreen clears them.
void PlayerInfoScreen::Reset()
{
    SetTeamNameText({});
    SetCardTypeText({});
    SetCardSourceText({});
    SetCollegeNameText({});
    SetDescriptionText({});
    SetShowBidPanel(false);
    SetShowBinderPanel(false);
    SetShowMyAuctionPanel(false);
    playerCard()->ResetCard();
    promoteToStarterPopup()->SetActive(false);
    // The setups add listeners afresh, so the old ones go first; otherwise handlers of an earlier
    // card would stay on these buttons.
    bidButton()->RemoveClickListener(this);
    buyButton()->RemoveClickListener(this);
    toggleAuctionPanelButton()->RemoveClickListener(this);
    if (auctionCancelButton())
        auctionCancelButton()->RemoveClickListener(this);
    promoteToStarterButton()->RemoveClickListener(this);
    cancelAuctionButton()->RemoveClickListener(this);
    if (auctionButton())
        auctionButton()->RemoveClickListener(this);
    if (placeBidDragGesture())
        placeBidDragGesture()->OnDragGestureComplete.Remove(this);
}

// Shared part of both setups. The card must not be null, and Reset must have run, since a card
// without StaticCardData leaves the college text untouched. The starter is null for auctions.
void PlayerInfoScreen::SetUpPlayerInfoScreen(const std::shared_ptr<PlayerCard>& card,
                                             const std::shared_ptr<PlayerCard>& starter)
{
    m_currentPlayerCard = card;
    m_starterCard = starter;
    playerCard()->SetBinderCardData(card);
    SetTeamNameText(TeamName(*card));
    SetCardTypeText(card->GetUIDataString(UIAttribute::UIATTRIBUTE_CARD_TYPE_LABEL));
    SetDescriptionText(card->Description);
    const QString* source = ConstantData::AcquisitionMethodMap.Find(card->AcquisitionMethodEnum);
    SetCardSourceText(source ? *source : "NA");
    if (card->StaticCardData.Value) {
        const College* college = GetCollegeById(card->StaticCardData.Value->College);
        SetCollegeNameText(college ? college->Name : "NA");
    }
}

// Shows one of two panels: the player's own auction gets the my-auction panel with a cancel
// button, others the bid panel. A call without auction or card returns before Reset, so the
// earlier content stays.
void PlayerInfoScreen::SetupPlayerInfoAuctionScreen(const std::shared_ptr<AuctionDetail>& auctionDetail, int index,
                                                    EStateKey entryState)
{
    if (!auctionDetail || !auctionDetail->Card) {
        engine::log::Warning("AuctionDetail or PlayerCard is null");
        return;
    }
    Reset();
    m_index = index;
    m_currentAuctionDetail = auctionDetail;
    m_eStateKey = entryState;
    SetUpPlayerInfoScreen(auctionDetail->Card, nullptr);
    // An auction that is not active shows its card with no panel at all.
    if (auctionDetail->AuctionStatus != AuctionStatus::AUCTIONSTATUS_ACTIVE)
        return;

    if (auctionDetail->auctionType == AuctionType::MyAuctions) {
        SetShowMyAuctionPanel(true);
        SetMyAuctionCurrentBidText(engine::FormatN0(auctionDetail->CurrentBid));
        Utility::FormatTextComponentForTimeString(myAuctionTimeLeftImage(), myAuctionTimeLeftText(),
                                                  auctionDetail->SecondsRemaining);
        SetMyAuctionTotalBidCountText(QString::number(auctionDetail->NumberOfBids));
        SetMyAuctionBuyNowText(engine::FormatN0(auctionDetail->BuyoutPrice));
        SetMyAuctionMinBuyText(engine::FormatN0(auctionDetail->MinListingPrice));
        SetMyAuctionMaxBuyText(engine::FormatN0(auctionDetail->MaxListingPrice));
        if (auctionCancelButton()) {
            auctionCancelButton()->SetButtonInteractable(true);
            auctionCancelButton()->AddClickListener(this, [this] { OnClick_CancelAuction(); });
        }
        return;
    }
    SetShowMyAuctionPanel(false);
    SetShowBidPanel(true);
    if (placeBidDragGesture())
        placeBidDragGesture()->OnDragGestureComplete.Add(
            this, [this](SwipeDirection direction) { OnDragGestureComplete(direction); });
    UpdateBidDetail();
    bidButton()->AddClickListener(this, [this] { PlaceBid(); });
    // Buying at once needs a price that is set and not below the minimum. With a minimum of 1000,
    // a BuyoutPrice of 0 or 500 turns it off and 5000 turns it on.
    const bool buyNow = auctionDetail->BuyoutPrice != 0 && auctionDetail->BuyoutPrice >= auctionDetail->MinListingPrice;
    SetIsBuyNowAvailable(buyNow);
    buyButton()->SetButtonInteractable(buyNow);
    if (buyNow)
        buyButton()->AddClickListener(this, [this] { BuyNow(); });
    toggleAuctionPanelButton()->AddClickListener(this, [this] { OnClick_ToggleAuctionPanel(); });
    // Set to false and then toggled, so the panel starts open whatever state the last card left.
    SetIsAuctionPanelOn(false);
    OnClick_ToggleAuctionPanel();
}

// Runs at setup and again after a bid. It also renews m_nextBidAmount, without which the next
// PlaceBid would offer the old amount.
void PlayerInfoScreen::UpdateBidDetail()
{
    const auto& auction = m_currentAuctionDetail;
    if (!auction)
        return;
    SetCurrentBidText(engine::FormatN0(auction->CurrentBid));
    Utility::FormatTextComponentForTimeString(timeLeftImage(), timeLeftText(), auction->SecondsRemaining);
    SetTotalBidCountText(QString::number(auction->NumberOfBids));
    SetBidIncrementText(engine::FormatN0(auction->NextBid));
    SetBuyNowPriceText(engine::FormatN0(auction->BuyoutPrice));
    m_nextBidAmount = auction->NextBid;
    SetMaxAllowedBidText(engine::FormatN0(auction->MaxListingPrice));
}

void PlayerInfoScreen::OnClick_ToggleAuctionPanel()
{
    SetIsAuctionPanelOn(!m_isAuctionPanelOn);
}

// Does nothing unless the bid panel is shown, so the swipe handler need not check for it.
void PlayerInfoScreen::HideAuctionPanel()
{
    if (m_showBidPanel)
        SetIsAuctionPanelOn(false);
}

void PlayerInfoScreen::OnDragGestureComplete(SwipeDirection direction)
{
    if (direction == SwipeDirection::Up)
        SetIsAuctionPanelOn(true);
    else if (direction == SwipeDirection::Down)
        HideAuctionPanel();
}

// Called by the countdown when an auction outside the browse list runs out; the card itself stays
// on show.
void PlayerInfoScreen::HideBottomPanels()
{
    SetShowMyAuctionPanel(false);
    SetShowBidPanel(false);
}

// One popup serves both actions and differs in texts and amount: with NextBid 1100 and BuyoutPrice
// 5000, a bid is opened with 1100 and a purchase with 5000. The outcome comes back through
// onPlaceBid.
void PlayerInfoScreen::PlaceBid(bool isBuyNow)
{
    if (!m_currentAuctionDetail)
        return;
    auto data = std::make_shared<PlaceBidPopupData>();
    data->confirmationButtonText = isBuyNow ? "L_Buy_Now_CTA" : "L_yes_place_bid_CTA";
    data->popupTitle = isBuyNow ? "L_confirm_Buy_Now" : "L_confirm_bid";
    data->nextBidAmount = isBuyNow ? m_currentAuctionDetail->BuyoutPrice : m_nextBidAmount;
    data->descriptionText = Utility::GetLocalizedText(isBuyNow ? "L_are_you_sure_buyout" : "L_are_you_sure_bid");
    data->isBuyNowAvailable = isBuyNow;
    data->auctionId = m_currentAuctionDetail->AuctionId;
    data->cardDetails = m_currentPlayerCard;
    data->onPlaceBid = Guarded([this, isBuyNow](bool success) { OnPlaceBid(success, isBuyNow); });
    cardteam::OpenPopup(data);
}

// A success is not announced straight away: the hub data is fetched first, and without a whole
// wallet in it the player is logged out.
void PlayerInfoScreen::OnPlaceBid(bool success, bool isBuyNow)
{
    if (!success) {
        ShowBusyOverlay(false);
        m_isCardBought = false;
        engine::log::Info("Bid placement failed");
        return;
    }
    // Shared by a bad reply and a failed request, so both take the overlay down, log out and go
    // back to the root with a login error.
    const auto signOut = [] {
        ShowBusyOverlay(false);
        if (auto* network = NetworkManager::Instance())
            network->PerformLogout();
        cardteam::ExitToRootWithError(
            {Utility::GetLocalizedText("L_Generic_Login_Error_Desc"), {}, 0, Api::getHubEntryData});
    };
    CardTeamGateway<EnterHubData>::Post(Api::getHubEntryData, {},
                                        Guarded([this, isBuyNow, signOut](const std::shared_ptr<EnterHubData>& hub) {
                                            if (!hub || !HasWholeWallet(*hub))
                                                return signOut();
                                            // For a bid the overlay comes straight back, because
                                            // OnPlaceBidSuccessful shows it for its own request.
                                            ShowBusyOverlay(false);
                                            engine::log::Info("[NetworkManager] EnterHubData RPC successful");
                                            if (isBuyNow)
                                                OnCardBoughtSuccessful();
                                            else
                                                OnPlaceBidSuccessful();
                                        }),
                                        [signOut](const NetworkError&) { signOut(); });
}

// Fetches the auction anew, since a bid changes its figures. If the refreshed auction is over and
// its buyer is this player, the bid counts as a purchase; otherwise the panel is redrawn and
// listeners get the new auction.
void PlayerInfoScreen::OnPlaceBidSuccessful()
{
    m_isCardBought = false;
    if (!m_currentAuctionDetail)
        return;
    ShowBusyOverlay(true);
    RefreshAuctionDetails_PostBody body;
    body.auctionIdList = {m_currentAuctionDetail->AuctionId};
    CardTeamGateway<AuctionData>::Post(
        Api::refreshAuctionDetails, body, Guarded([this](const std::shared_ptr<AuctionData>& reply) {
            // m_currentAuctionDetail is tested again, because OnExitScreen may have cleared it
            // while the request was under way.
            if (reply && !reply->Details.empty() && reply->Details.front() && m_currentAuctionDetail) {
                auto refreshed = reply->Details.front();
                // Carried over, because UpdateAuctionTime in the detail chooses by this type what
                // happens at expiry.
                refreshed->auctionType = m_currentAuctionDetail->auctionType;
                if (!refreshed->Card)
                    refreshed->Card = m_currentAuctionDetail->Card;
                m_currentAuctionDetail = refreshed;
                const bool isOver = refreshed->AuctionStatus == AuctionStatus::AUCTIONSTATUS_BUYOUT ||
                                    refreshed->AuctionStatus == AuctionStatus::AUCTIONSTATUS_EXPIRED;
                const QString persona = SelectedPersonaId();
                // BuyerId is a number and the persona id a string, so they are compared as text:
                // 42 matches "42". An empty persona is ruled out first.
                if (isOver && !persona.isEmpty() && QString::number(refreshed->BuyerId) == persona) {
                    ShowBusyOverlay(false);
                    // Returns without raising onAuctionRefreshed; the detail's countdown ends
                    // through isCardBought instead.
                    return OnCardBoughtSuccessful();
                }
                UpdateBidDetail();
                onAuctionRefreshed.Raise(refreshed);
            }
            ShowBusyOverlay(false);
        }),
        [](const NetworkError& error) {
            cardteam::ShowServerError(error);
            ShowBusyOverlay(false);
        });
}

void PlayerInfoScreen::OnCardBoughtSuccessful()
{
    // Set before the popup opens: at its next tick the detail's countdown sees it and stops
    // without announcing an expiry.
    m_isCardBought = true;
    // Bought for a set: the card goes straight into the position that it was looked for.
    if (m_eStateKey == EStateKey::SetsAuctionViewState) {
        // The popup holds its own pointer, because OnExitScreen clears the member.
        const std::shared_ptr<PlayerCard> bought = m_currentPlayerCard;
        auto popup = std::make_shared<GenericPopupData>("L_add_to_set_CTA", "L_Add_Card_Binder_Desc",
                                                        ButtonInfo{"L_confirm_CTA", [bought] {
                                                                       if (SetsLoader* sets = SetsLoader::Active())
                                                                           sets->OnClick_AddToSet(bought);
                                                                   }});
        // Only the close button leaves the detail; after an addition the sets screen goes back to the set itself.
        popup->onCloseButtonAction = [] { cardteam::PopState(); };
        cardteam::OpenPopup(popup);
        return;
    }
    auto popup = std::make_shared<GenericPopupData>(
        "L_buyout_successfull", Utility::GetLocalizedText("L_buyout_successfull_msg"), ButtonInfo{"L_ok_CTA"});
    popup->onCloseAction = [] { cardteam::PopState(); };
    cardteam::OpenPopup(popup);
}

void PlayerInfoScreen::OnClick_CancelAuction()
{
    auto popup = std::make_shared<GenericPopupData>("L_Confirm_Cancel_Auction_CTA", "L_Confirm_Cancel_Auction_Msg",
                                                    ButtonInfo{}, ButtonInfo{"L_remove_CTA", Guarded([this] {
                                                                                 // Posted before the state is popped, since the
                                                                                 // request body is read from m_currentAuctionDetail,
                                                                                 // which OnExitScreen clears.
                                                                                 PostCancelAuction();
                                                                                 cardteam::PopState();
                                                                             })});
    cardteam::OpenPopup(popup);
}

// Serves the auction list and the binder alike, because the binder setup puts the player's posted
// auction into m_currentAuctionDetail. The reply handlers capture nothing of the screen, which may
// have been left by the time they run.
void PlayerInfoScreen::PostCancelAuction()
{
    if (!m_currentAuctionDetail || !m_currentAuctionDetail->Card)
        return;
    TerminateAuction_PostBody body;
    body.CardInstanceId = m_currentAuctionDetail->Card->CardInstanceId;
    body.AuctionId = m_currentAuctionDetail->AuctionId;
    CardTeamGateway<TerminateAuctionData>::Post(
        Api::terminateAuction, body,
        [](const std::shared_ptr<TerminateAuctionData>& reply) {
            // Only a status without an error code is a cancelled auction; any other code is a refusal, said even
            // when the server gave no words for it.
            if (!reply || !reply->ResponseData || reply->ResponseData->uiErrorCode != 0) {
                const QString message = cardteam::RefusalOf(reply);
                engine::log::Error("Error: {0}", message);
                return cardteam::ShowRefusal(message, Api::terminateAuction);
            }
            cardteam::ShowToast("L_Auction_success_cancel_Toast");
        },
        [](const NetworkError& error) {
            engine::log::Error("Error: {0}", error.ErrorMessage.value_or(QString()));
            cardteam::ShowServerError(error);
        });
}

// The form gets a body with just the card's instance id and calls back with the one to be posted,
// which goes to PostAuction.
void PlayerInfoScreen::OnClick_AuctionCard()
{
    if (!m_currentPlayerCard || !Form())
        return;
    PostAuction_PostBody body;
    body.ItemInstanceId = m_currentPlayerCard->CardInstanceId;
    engine::log::Info("Auction Card clicked");
    Form()(body, Guarded([this](const PostAuction_PostBody& posted) { PostAuction(posted); }));
}

// A refusal reopens the form with the posted body, and its callback leads here again, so the round
// can repeat until an auction is accepted.
void PlayerInfoScreen::PostAuction(const PostAuction_PostBody& body)
{
    ShowBusyOverlay(true);
    // The type is written with trelm:: because inside the class the plain name means this method.
    CardTeamGateway<trelm::PostAuction>::Post(
        Api::postAuction, body, Guarded([this, body](const std::shared_ptr<trelm::PostAuction>& reply) {
            ShowBusyOverlay(false);
            // The posting sheet has closed itself by now: it opens again as it was filled in, for the player to
            // mend what was refused, and the refusal goes over it. An answer without its record says nothing of the
            // card, which is not taken to be up.
            if (const QString refusal = cardteam::RefusalOf(reply); !refusal.isEmpty()) {
                if (Form())
                    Form()(body, Guarded([this](const PostAuction_PostBody& posted) { PostAuction(posted); }));
                return cardteam::ShowRefusal(refusal, Api::postAuction);
            }
            engine::log::Info("Success: PostAuction");
            cardteam::PopState();
            cardteam::ShowToast("L_auction_posted_successfully");
        }),
        [](const NetworkError& error) {
            engine::log::Error("Error: {0}", error.ErrorMessage.value_or(QString()));
            ShowBusyOverlay(false);
            cardteam::ShowServerError(error);
        });
}

// The callback handed to the popup fetches the depth chart. Its reply is used as a signal and not
// read; the new rank is written to the card here.
void PlayerInfoScreen::OnClick_PromoteToStarters()
{
    promoteToStarterPopup()->InitCompareVsStarter(
        m_currentPlayerCard, m_starterCard, Guarded([this] {
            ShowBusyOverlay(true);
            CardTeamGateway<DepthChart>::Post(
                Api::getDepthChart, {}, Guarded([this](const std::shared_ptr<DepthChart>&) {
                    ShowBusyOverlay(false);
                    promoteToStarterButton()->SetButtonInteractable(false);
                    // Null when the screen was left during the request.
                    if (!m_currentPlayerCard)
                        return;
                    // The card is shared, so other holders of the pointer see the new rank too;
                    // the tile is redrawn to show it.
                    m_currentPlayerCard->depthChartRankEnum = DepthChartRank::DEPTHCHART_STARTER;
                    playerCard()->SetBinderCardData(m_currentPlayerCard);
                }),
                [](const NetworkError& error) {
                    ShowBusyOverlay(false);
                    engine::log::Error("Error: {0}", error.ErrorMessage.value_or(QString()));
                });
        }));
    promoteToStarterPopup()->Show();
    engine::log::Info("Promote to Starters clicked");
}

// Whether the card is listed decides the buttons. A listed card can have its auction cancelled but
// cannot be promoted, posted or put into a set; an unlisted one gets the actions that its other
// properties allow.
void PlayerInfoScreen::SetupPlayerInfoBinderScreen(const std::shared_ptr<AuctionDetail>& auctionDetail,
                                                   const std::shared_ptr<PlayerCard>& starterCard,
                                                   const std::shared_ptr<AuctionDetail>& myPostedAuctionDetail)
{
    if (!auctionDetail || !auctionDetail->Card) {
        engine::log::Warning("AuctionDetail is null");
        return;
    }
    Reset();
    const std::shared_ptr<PlayerCard>& card = auctionDetail->Card;
    SetUpPlayerInfoScreen(card, starterCard);
    // Compared by instance, so another listed copy of the same item does not count.
    const bool listed = myPostedAuctionDetail && myPostedAuctionDetail->Card &&
                        myPostedAuctionDetail->Card->CardInstanceId == card->CardInstanceId;
    // Null for an unlisted card, which makes PostCancelAuction return without a request.
    m_currentAuctionDetail = listed ? myPostedAuctionDetail : nullptr;
    SetShowBidPanel(false);
    SetShowBinderPanel(true);
    SetIsListed(listed);

    const bool isLineupType = card->Type == ECardType::CARDTYPE_PLAYER || card->Type == ECardType::CARDTYPE_COACH;
    // A card without CardData has no position to look up and counts as not in the line-up.
    const bool inLineup = card->CardData.Value &&
                          IsInLineup(CardTeamData::Current(), card->CardInstanceId, card->CardData.Value->Position);
    // Needs a starter to replace, so without one the button is disabled even for a player's card.
    const bool canPromote = starterCard && !listed && !inLineup && isLineupType;
    promoteToStarterButton()->SetButtonInteractable(canPromote);
    if (canPromote)
        promoteToStarterButton()->AddClickListener(this, [this] { OnClick_PromoteToStarters(); });
    if (addToSetButton()) {
        addToSetButton()->SetButtonInteractable(!listed);
        if (!listed)
            addToSetButton()->AddClickListener(this, [this] { OnClick_AddToSet(); });
    }

    if (listed) {
        cancelAuctionButton()->AddClickListener(this, [this] { OnClick_CancelAuction(); });
    } else if (auctionButton()) {
        // Differs from the SetIsAuctionable value below by Form(): a card may be auctionable while
        // there is no form to post it with.
        const bool canPost = card->IsAuctionable && card->cardStateEnum != CardState::CARDSTATE_INAUCTION && Form();
        auctionButton()->SetButtonInteractable(canPost);
        if (canPost)
            auctionButton()->AddClickListener(this, [this] { OnClick_AuctionCard(); });
    }
    SetIsAuctionable(card->IsAuctionable && card->cardStateEnum != CardState::CARDSTATE_INAUCTION);
    SetIsCollectible(card->IsCollectable);
    SetIsSellable(card->DiscardValue > 0);
}

// Asks first which sets take the card. The pointer is kept locally, so the reply works on the
// tapped card even if the member has changed since.
void PlayerInfoScreen::OnClick_AddToSet()
{
    const std::shared_ptr<PlayerCard> card = m_currentPlayerCard;
    if (!card)
        return;
    ShowBusyOverlay(true);
    GetEligibleCardSetsForCard_PostBody body;
    body.CardInstanceId = card->CardInstanceId;
    CardTeamGateway<EligibleCardSetsForCard>::Post(
        Api::getEligibleCardSetsForCard, body,
        Guarded([this, card](const std::shared_ptr<EligibleCardSetsForCard>& reply) {
            ShowBusyOverlay(false);
            engine::log::Info("Success: EligibleCardSetsForCard");
            // No reply and an empty list are treated alike, so the selection popup has at least
            // one option.
            if (!reply || reply->EligibleCardSets.empty())
                return cardteam::ShowRefusal("Card not eligible for any set", Api::getEligibleCardSetsForCard);
            ShowAddToSetSelectionPopup(reply, card);
        }),
        [](const NetworkError& error) {
            ShowBusyOverlay(false);
            engine::log::Error("Error fetching EligibleCardSetsForCard: {0}", error.ErrorMessage.value_or(QString()));
            // The tap asked for something: a failure to answer it is said, as the sets screen says it.
            cardteam::ShowServerError(error);
        });
}

void PlayerInfoScreen::ShowAddToSetSelectionPopup(const std::shared_ptr<EligibleCardSetsForCard>& reply,
                                                  const std::shared_ptr<PlayerCard>& card)
{
    auto popup = std::make_shared<SelectionPopupData>(EPopupType::SelectionPopupWithConfirmation);
    popup->PopupTitle = "L_Select_Set";
    popup->ConfirmationButtonText = "L_add_to_set_CTA";
    // The selection is not closed by choosing a set; OnAddToSetOptionSelected clears the popups
    // once the choice is confirmed.
    popup->closeOnConfirmation = false;
    // Options follow the order of EligibleCardSets, which lets the selected index serve for both:
    // index 2 is the third set.
    for (const EligibleCardSet& set : reply->EligibleCardSets)
        popup->Options << set.CardSetName;
    popup->OnOptionSelected = Guarded([this, reply, card](int index) {
        if (index < 0 || index >= int(reply->EligibleCardSets.size()))
            return;
        // A copy, so the confirmation does not depend on the reply or the index.
        const EligibleCardSet chosen = reply->EligibleCardSets[std::size_t(index)];
        cardteam::OpenPopup(std::make_shared<GenericPopupData>(
            "L_add_to_set", Utility::GetLocalizedText("L_Confirm_Add_To_Set", chosen.CardSetName),
            ButtonInfo{"L_ok_CTA", Guarded([this, card, chosen] { OnAddToSetOptionSelected(card, chosen); })}));
    });
    cardteam::OpenPopup(popup);
}

void PlayerInfoScreen::OnAddToSetOptionSelected(const std::shared_ptr<PlayerCard>& card, const EligibleCardSet& chosen)
{
    cardteam::ClosePopupAndStopQueue();
    // Stays up across two requests, the set's data and the addition; each way out takes it down.
    ShowBusyOverlay(true);
    CardSetData_PostBody body;
    body.cardSetId = chosen.CardSetId;
    CardTeamGateway<SetDetailData>::Post(
        Api::getCardSetData, body, Guarded([this, card, chosen](const std::shared_ptr<SetDetailData>& reply) {
            OnSetCardDataReceived(card, reply, chosen);
        }),
        [](const NetworkError& error) {
            engine::log::Error("Error fetching SetsCardGroup: {0}", error.ErrorMessage.value_or(QString()));
            ShowBusyOverlay(false);
            cardteam::ShowServerError(error);
        });
}

void PlayerInfoScreen::OnSetCardDataReceived(const std::shared_ptr<PlayerCard>& card,
                                             const std::shared_ptr<SetDetailData>& reply, const EligibleCardSet& chosen)
{
    const auto body = reply ? AddToSetBody(*reply, *card, chosen) : std::nullopt;
    if (!body) {
        engine::log::Error("Invalid SetDetailData provided to AddItemToCardSet.");
        ShowBusyOverlay(false);
        return cardteam::ShowRefusal("L_AddToSetFailed", Api::addItemsToCardSet);
    }
    CardTeamGateway<SetDetailData>::Post(
        Api::addItemsToCardSet, *body,
        Guarded([this](const std::shared_ptr<SetDetailData>& added) { OnItemAddedToSet(added); }),
        [](const NetworkError& error) {
            engine::log::Error("Error: {0}", error.ErrorMessage.value_or(QString()));
            ShowBusyOverlay(false);
            cardteam::ShowServerError(error);
        });
}

void PlayerInfoScreen::OnItemAddedToSet(const std::shared_ptr<SetDetailData>& reply)
{
    engine::log::Info("Success: AddItemsToCardSet");
    ShowBusyOverlay(false);
    // A refusal says why, and the card stays on screen.
    if (const QString refusal = cardteam::RefusalOf(reply, "L_AddToSetFailed", "L_AddToSetFailed"); !refusal.isEmpty())
        return cardteam::ShowRefusal(refusal, Api::addItemsToCardSet);
    // An addition that brings awards leads on to the Reward state with them; without awards a
    // toast is shown and the detail is left.
    if (!reply->AwardItems.empty()) {
        auto awards = std::make_shared<OpenPackResponse>();
        awards->cardAwardItemList = reply->AwardItems;
        auto popup = std::make_shared<GenericPopupData>(
            "L_Success", "L_Set_CardAdded_Successfully",
            ButtonInfo{"L_ok_CTA", [awards] {
                           cardteam::SwitchState(EStateKey::Reward,
                                                 StateAdditionalData(EStateKey::BinderBrowse, awards));
                       }});
        popup->hideCloseBtn = true;
        return cardteam::OpenPopup(popup);
    }
    cardteam::ShowToast("L_Card_Added_To_Set_Successfully");
    cardteam::PopState();
}

// The pointers are cleared before Reset and tell late replies, such as those of a bid or a
// promotion, that the screen was left. m_eStateKey goes back to None, so a later purchase is not
// taken for one made for a set.
void PlayerInfoScreen::OnExitScreen()
{
    m_currentAuctionDetail = nullptr;
    m_currentPlayerCard = nullptr;
    m_starterCard = nullptr;
    m_eStateKey = EStateKey::None;
    m_isCardBought = false;
    Reset();
}

} // namespace trelm
