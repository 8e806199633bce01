/*
 * Asks the player to confirm a bid, a buyout or adding a card to a set, then carries it out.
 * OnPopupOpen fills the window from the request, and the current state decides between bidding and
 * the set variant, which adds a paged view for player cards. Confirming closes the window first
 * and works on from the request alone, so the bid's outcome reaches the opener through the
 * request's callback and not through the window.
 */
#include "cardteam/auctions/PlaceBidPopup.h"
#include "cardteam/auctions/PlaceBidPopupData.h"

#include "cardteam/card/UICard.h"
#include "cardteam/detail/CardAttributes.h"
#include "cardteam/detail/DetailRows.h"
#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardTeamGateway.h"
#include "cardteam/sets/SetsLoader.h"
#include "cardteam/shell/CardTeamShell.h"
#include "cardteam/shell/Refusal.h"

#include "records/cardteam/Auctions.h"
#include "records/cardteam/CardBodies.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/PlayerCard.h"
#include "shell/utility/Utility.h"
#include "ui/toast/ToastManager.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <QPointer>

#include <algorithm>

namespace trelm {
namespace {

using Api = NetworkConfig::NetworkAPIs;

void ShowWarning(const QString& message)
{
    cardteam::OpenPopup(std::make_shared<GenericPopupData>("L_WARNING", message, ButtonInfo{"L_ok_CTA"}));
}

// Tells the opener how the bid ended. With a callback the overlay is left to it; without one the
// overlay is taken down here.
void Report(const PlaceBidPopupData& request, bool success)
{
    if (request.onPlaceBid)
        request.onPlaceBid(success);
    else
        ShowBusyOverlay(false);
}

} // namespace

void PlaceBidPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    m_request = std::dynamic_pointer_cast<PlaceBidPopupData>(popUpData);
    // Data of another type leaves the request null, and OnClick_Confirm then does nothing.
    if (!m_request)
        return;
    // Set before the texts, because the confirm button's label depends on it.
    SetIsAddToSet(cardteam::CurrentStateKey() == EStateKey::SetsBinderViewState);
    // Keys or texts as they stand: a text that is no key shows itself.
    titleText()->SetKey(m_request->popupTitle);
    descriptionText()->SetKey(m_request->descriptionText);
    placeBidText()->SetKey(isAddToSet() ? QString("L_add_CTA") : m_request->confirmationButtonText);
    priceText()->SetText(engine::FormatN0(m_request->nextBidAmount));
    if (m_request->cardDetails)
        playerBidUICard()->SetBinderCardData(m_request->cardDetails);
    // Removing first keeps a second opening from adding the handler twice, which would run one
    // click as two.
    confirmBidButton()->onClick.Remove(this);
    confirmBidButton()->onClick.Add(this, &PlaceBidPopup::OnClick_Confirm);
    for (engine::Button* button : closeBidButtons()) {
        button->onClick.Remove(this);
        button->onClick.Add(this, &PlaceBidPopup::OnClick_Close);
    }
    // Any other card keeps the single-card view.
    if (isAddToSet() && m_request->cardDetails && m_request->cardDetails->Type == ECardType::CARDTYPE_PLAYER)
        SetupAddToSetUI();
}

// Needs a request with card details, which OnPopupOpen checks before the call.
void PlaceBidPopup::SetupAddToSetUI()
{
    const PlayerCard& card = *m_request->cardDetails;
    SetIsPaged(true);
    if (playerAddToSetUICard())
        playerAddToSetUICard()->SetBinderCardData(m_request->cardDetails);
    if (addToSetTextDisc())
        addToSetTextDisc()->SetKey(m_request->descriptionText);
    const QString back = card.GetUIDataString(UIAttribute::UIATTRIBUTE_BACK_BACKGROUND_IMAGE);
    if (!back.isEmpty()) {
        // The picture may come later or not at all; a null one leaves the back images as they are.
        UICard::LoadPicture(back, card.CardId, "playerAddToSetUICard", Guarded([this](const QImage& picture, qint64) {
                                if (picture.isNull())
                                    return;
                                for (engine::Picture* image : backIcon())
                                    image->SetImage(picture);
                            }));
    }
    SetFirstName(card.FirstName);
    SetSecondName(card.SecondName);
    SetTeamIcon(UICard::CrestOf(card.TeamId));
    SetupAttributes(card);
    SetupChemistries(card);
}

void PlaceBidPopup::SetupAttributes(const PlayerCard& card)
{
    // A card without player data has nothing to measure.
    if (!card.CardData.Value)
        return;
    const PlayerSkills& skills = *card.CardData.Value;
    SetHeightText("HT " + ToFeetInches(skills.Height));
    // A weight of 210 reads "WT 210 LBS".
    SetWeightText(QString("WT %1 %2").arg(skills.Weight).arg(QString("lbs").toUpper()));
    const auto attributes = KeyAttributeValuesOf(card, CardTeamData::CurrentStaticInfo());
    if (!attributes)
        return;
    // The rows are all or nothing: seven attributes for six rows leave the rows unset instead of
    // cutting off the last.
    if (int(attributes->size()) > attributeRowCount()) {
        engine::log::Warning("Need to add more AttributeTuple to display the extra attributes!");
        return;
    }
    QVariantList rows;
    for (const AttributeValue& attribute : *attributes)
        rows.append(DetailRows::Attribute(attribute.name, attribute.value));
    SetAttributeRows(rows);
}

void PlaceBidPopup::SetupChemistries(const PlayerCard& card)
{
    const CardTeamData* data = CardTeamData::Current();
    const QVariantList chemistries = DetailRows::Chemistries(card, data ? data->chemistryInfo.get() : nullptr);
    SetHasChemistries(!chemistries.isEmpty());
    if (chemistriesContainer())
        chemistriesContainer()->setVisible(hasChemistries());
    QStringList names;
    // Stops at the shorter of the two lists: five chemistries with three tuples show the first
    // three.
    const qsizetype shown = std::min(chemistries.size(), chemistryTuples().size());
    for (qsizetype slot = 0; slot < shown; ++slot) {
        const QVariantMap chemistry = chemistries[slot].toMap();
        // Added before the icon test, so a chemistry without an icon still has its name and the
        // names keep the order of the slots.
        names.append(chemistry["name"].toString());
        const QString icon = chemistry["icon"].toString();
        if (icon.isEmpty())
            continue;
        engine::Picture* image = chemistryTuples()[slot];
        image->setVisible(true);
        // The default icon stands in until the real one is loaded, and stays if loading gives a
        // null picture. The item may be destroyed in the meantime, hence the QPointer tested in
        // the callback.
        image->SetSource(defaultChemistryIcon());
        UICard::LoadPicture(icon, chemistry["id"].toLongLong(), "ChemistryTuple",
                            Guarded([image = QPointer(image)](const QImage& picture, qint64) {
                                if (image && !picture.isNull())
                                    image->SetImage(picture);
                            }));
    }
    SetChemistryNames(names);
}

void PlaceBidPopup::OnClick_Confirm()
{
    if (!m_request || !confirmBidButton()->IsInteractable())
        return;
    // The window is destroyed on close, so the button never comes back.
    confirmBidButton()->SetInteractable(false);
    // Closed first: a failure told at once opens its warning on top, where this window's close would take it.
    const std::shared_ptr<PlaceBidPopupData> request = m_request;
    OnClick_Close();
    if (!isAddToSet())
        return PlaceBid(request);
    // Adding to a set sends no bid; if no sets list is active, the click just closes the window.
    if (SetsLoader* sets = SetsLoader::Active())
        sets->OnClick_AddToSet(request->cardDetails);
}

// Runs when the window is already closing, so the callbacks hold the request and not the window.
// Each way out after the null test calls Report once.
void PlaceBidPopup::PlaceBid(const std::shared_ptr<PlaceBidPopupData>& request)
{
    if (!request)
        return;
    // A zero id or price is turned down before any request is sent, and the opener still hears of
    // the failure.
    if (request->auctionId == 0 || request->nextBidAmount == 0) {
        engine::log::Error("Error: a bid needs an auction and a price");
        ShowWarning(Utility::GetLocalizedText("L_ServerErrorEmptyMsg"));
        Report(*request, false);
        return;
    }
    ShowBusyOverlay(true);
    BidOnAuction_PostBody body;
    body.auctionId = request->auctionId;
    body.price = request->nextBidAmount;
    // Bids and buyouts use the same command and the same price field; this flag alone tells them
    // apart.
    body.isBuyout = request->isBuyNowAvailable;
    CardTeamGateway<BidOnAuction>::Post(
        Api::bidOnAuction, body,
        [request](const std::shared_ptr<BidOnAuction>& reply) {
            // An empty answer, or one without its status block, tells nothing of the bid, and one whose code alone
            // refuses it is a refusal without words: neither is taken as placed.
            const QString refusal = cardteam::RefusalOf(reply);
            if (!refusal.isEmpty()) {
                const QString message = Utility::GetLocalizedText(refusal);
                engine::log::Error("Error: " + message);
                ShowWarning(message);
                return Report(*request, false);
            }
            // Only a plain bid gets the toast; a successful buyout is told through Report alone.
            if (!request->isBuyNowAvailable) {
                if (auto* toasts = ToastManager::Instance())
                    toasts->ShowToast(Utility::GetLocalizedText("L_bid_placed"), ToastType::Success);
            }
            Report(*request, true);
            engine::log::Info("Success: Bid/buyout");
        },
        [request](const NetworkError& error) {
            engine::log::Error("Error: {0}", error.ErrorMessage.value_or(QString()));
            // The error's own message is looked up as a text key, with a general no-response text
            // when it has none.
            ShowWarning(Utility::GetLocalizedText(error.ErrorMessage.value_or("L_NO_RESPONSE_DESC")));
            Report(*request, false);
        });
}

} // namespace trelm
