/*
 * Fills the detail screen of one set and sends the requests that change it. LoadSetData keeps the
 * set in m_setDetails, fills the labels and progress, and then has CreateSetCardDataList turn the
 * set's positions into the tiles of the list. AddCardFromBinder and AddCardFromAuction note a
 * tile's slot and position before they switch to the state that offers the cards. RemoveCard and
 * RedeemSet put up the busy overlay, post, and take it down in a completion that runs on success,
 * refusal and error alike. LoadSetData must have accepted a set before a card can be removed.
 */
#include "SetDetailLoader.h"

#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardGrids.h"
#include "cardteam/sets/SetProgress.h"
#include "cardteam/sets/SetsUICard.h"
#include "cardteam/shell/CardTeamRequest.h"
#include "cardteam/shell/CardTeamShell.h"
#include "cardteam/shell/Refusal.h"
#include "records/cardteam/CardBodies.h"

#include "ui/bars/TopBarDisplay.h"

#include "engine/core/Log.h"
#include "engine/theme/Theme.h"

#include <map>

namespace trelm {
namespace {

const engine::Template kTileTemplate(":/Trelm/CardTeam/sets/SetsUICardView.qml");
/// The position tile is drawn for this cell: the card, and its marks beneath it.
constexpr QSizeF kTileCellSize(300, 420 + engine::Theme::kGap + 72);
using Api = NetworkConfig::NetworkAPIs;

/// The first of each key wins.
template <typename Key>
std::map<Key, std::shared_ptr<Set>> IndexBy(const std::vector<std::shared_ptr<Set>>& cards, Key (*keyOf)(const Set&))
{
    // Null cards are left out, so a caller may dereference whatever it finds in the index.
    std::map<Key, std::shared_ptr<Set>> index;
    for (const auto& card : cards) {
        if (card)
            index.try_emplace(keyOf(*card), card);
    }
    return index;
}

} // namespace

void SetDetailLoader::LoadSetData(const std::shared_ptr<SetDetailsScreenData>& setDetail)
{
    // Both CreateSetCardDataList and the requests follow these pointers, so a set that lacks one
    // of them is turned away before m_setDetails changes.
    if (!setDetail || !setDetail->Set || !setDetail->SlotData || !setDetail->SlotData->cardSetData)
        return;
    const int filled = CountOfNonZeroCardInstanceIds(*setDetail);
    const int total = CountOfCardSetSlotPositions(*setDetail);
    // This has to come before CreateSetCardDataList, which takes the set from the member and not
    // from a parameter.
    m_setDetails = setDetail;
    SetSetTitle(setDetail->SlotData->cardSetData->StaticData.Title);
    description()->SetText(setDetail->SlotData->cardSetData->StaticData.Description);
    progress()->SetText(QString("%1/%2").arg(filled).arg(total));
    SetRequiredProgress(ProgressRatio(filled, total));
    // The count takes a suggested card as filling its position, so placing that very card changes nothing in it:
    // what is placed and what is only suggested are told apart beside it.
    const int suggested = CountOfSuggestions(*setDetail);
    // With 10 positions, 6 filled and 2 of those suggested, the label reads 6/10, requiredProgress
    // is 0.6, placedProgress is 0.4, and the summary gets the numbers 4 and 2.
    SetPlacedProgress(ProgressRatio(filled - suggested, total));
    if (placedSummary()) {
        placedSummary()->setVisible(suggested > 0);
        placedSummary()->SetKey("L_set_placed_suggested",
                                {QString::number(filled - suggested), QString::number(suggested)});
    }

    const Set& setCard = *setDetail->Set;
    SetIsPack(setCard.Type == ECardType::CARDTYPE_CARDPACK);
    if (isPack()) {
        m_packPicture.Load(this, packCardImage(), setCard.MainImage, setCard.CardId, "Set",
                           "Failed to load card image");
    } else {
        m_packPicture.Forget(packCardImage());
        cardTemplate()->UpdateTuple(setDetail->Set, 0);
    }
    CreateSetCardDataList();

    SetIsComplete(filled == total);
    progressText()->SetKey(isComplete() ? "L_Complete" : "L_Progress");
    // The exchange returns the old flag, so the listeners and the back taker are added on the
    // first accepted load only. Adding them again on a reload would make one click run its handler
    // several times, and a second ToggleLegend would undo the first.
    if (!std::exchange(m_isBound, true)) {
        redeemBtn()->AddClickListener(this, [this] { ShowRedeemScreen(); });
        if (legendToggleButton())
            legendToggleButton()->AddClickListener(this, [this] { ToggleLegend(); });
        // Back closes the legend over the set, and leaves the set only once it is closed.
        TopBarDisplay::AddBackTaker(this, [this] {
            if (!legendPanel() || !legendPanel()->isVisible())
                return false;
            legendPanel()->setVisible(false);
            return true;
        });
    }
    // Each load starts with the legend closed, also when the same screen is loaded again with it
    // open.
    if (legendPanel())
        legendPanel()->setVisible(false);
}

// Makes one tile for each position that has something to show. A position whose instance id is
// found in the pending deck shows that card, to be removed, or added from the binder if it is only
// suggested. Otherwise the tile shows the slot's own card and leads to the auctions. A position
// with neither card gets no tile.
void SetDetailLoader::CreateSetCardDataList()
{
    const CardSetData& set = *m_setDetails->SlotData->cardSetData;
    // Slots are looked up by id here because a position carries just its SlotId, while the id of
    // the card wanted there is in the static slot.
    std::map<int, const Slot*> staticSlots;
    for (const Slot& slot : set.StaticData.Slots)
        staticSlots.try_emplace(slot.SlotId, &slot);
    const auto& pending = set.PendingCardDeck.value_or(std::vector<std::shared_ptr<Set>>());
    // The pending deck is indexed twice: by instance id to find the very card in a position, and
    // by card id to find the card that stands for a slot. Several copies may share a card id, and
    // then the first one stands for it.
    const auto byInstance = IndexBy<qint64>(pending, [](const Set& card) { return card.CardInstanceId; });
    const auto byItem = IndexBy<int>(pending, [](const Set& card) { return card.CardId; });

    m_tiles.clear();
    // The arrival order of the slots fixes the tiles' order, and so the position sent for an addition.
    for (const auto& entry : set.Slots) {
        for (const CardSetSlotPosition& position : entry.second.CardSetSlotPositions) {
            const auto staticSlot = staticSlots.find(position.SlotId);
            if (staticSlot == staticSlots.end())
                continue;
            const auto slotCard = byItem.find(staticSlot->second->CardId);
            auto tile = std::make_shared<SetPositionTile>();
            // Counts the tiles made so far, not the positions walked. If the second of three
            // positions is skipped, the tiles get indexes 0 and 1, while slotPosition still holds
            // the number from each position's own record.
            tile->index = int(m_tiles.size());
            tile->slotId = position.SlotId;
            tile->slotPosition = position.SlotPosition;
            // Zero means an empty position and must not be looked up: a deck card whose own
            // instance id is 0 would be found and shown as placed.
            const auto placed =
                position.CardInstanceId != 0 ? byInstance.find(position.CardInstanceId) : byInstance.end();
            if (placed != byInstance.end()) {
                tile->card = placed->second;
                tile->isWildCard = position.IsEligibleForWildCardInOtherSets;
                tile->usedInAnotherSet = position.IsEligibleForOtherSets;
                const PlayerCard& card = *placed->second;
                tile->filterNodeList = card.CardData.Value ? card.CardData.Value->FilterNodeList : std::nullopt;
                // The slot card's filter replaces the placed card's own, since it describes what
                // the position accepts and not what happens to be in it. The placed card's filter
                // stays when the slot's card is not in the deck or either card has no data.
                if (slotCard != byItem.end() && slotCard->second->CardData.Value && card.CardData.Value)
                    tile->filterNodeList = slotCard->second->CardData.Value->FilterNodeList;
                tile->action = position.IsSuggestion ? PlayerCardActionType::AddFromBinder
                                                     : PlayerCardActionType::RemoveCardFromSet;
            } else if (slotCard != byItem.end()) {
                tile->card = slotCard->second;
                // This branch also takes a position whose instance id is not in the deck. No
                // filter is set here, as AddCardFromAuction searches by card id.
                tile->action = PlayerCardActionType::AddFromAuction;
            } else {
                continue;
            }
            m_tiles.push_back(std::move(tile));
        }
    }
    // Returns the list to its start before the new tiles go in, so that a reload does not keep the
    // old scroll offset.
    setScroll()->ResetScrollPosition();
    cardteam::FitGrid(setScroll(), kTileCellSize);
    setScroll()->InitializeScroll<SetsUICard>(m_tiles, kTileTemplate, Guarded([] { ShowBusyOverlay(false); }));
}

// Expects a tile with a card, which CreateSetCardDataList ensures. The body carries either the
// filter or the single card id, never both: the filter lets in other cards that fit, the id just
// this one.
void SetDetailLoader::AddCardFromBinder(const SetPositionTile& tile)
{
    engine::log::Info("Add Card from Binder confirmed. Network call to add the card would be made here.");
    auto body = std::make_shared<GetBinderPage_RestrictItemIds_PostBody>();
    if (tile.filterNodeList)
        body->filterNodeList = tile.filterNodeList;
    else
        body->restrictItemIds = std::vector<int>{tile.card->CardId};
    // The addition goes to this very position: its slot, and its number there, as the set's records give them.
    CurrentAddToSetSlotIndex = tile.slotPosition;
    // Slot and position are both stored before the switch, so that they are in place when the next
    // state opens. A position number alone would be ambiguous, as it counts within its slot.
    CurrentAddToSetSlotId = tile.slotId;
    cardteam::SwitchState(EStateKey::SetsBinderViewState, StateAdditionalData(EStateKey::SetDetail, body));
}

void SetDetailLoader::AddCardFromAuction(const SetPositionTile& tile)
{
    engine::log::Info("Add Card from Auction confirmed. Network call to add the card would be made here.");
    auto body = std::make_shared<SearchAuctionsItemId_PostBody>();
    // SetsAuctionView reads this body back as the same type when it is entered; with a body of
    // another type it would search without ids.
    body->itemIds = {tile.card->CardId};
    CurrentAddToSetSlotIndex = tile.slotPosition;
    CurrentAddToSetSlotId = tile.slotId;
    cardteam::SwitchState(EStateKey::SetsAuctionViewState, StateAdditionalData(EStateKey::SetDetail, body));
}

void SetDetailLoader::RemoveCard(qint64 cardInstanceId)
{
    engine::log::Info("Remove Card confirmed. Network call to remove the card would be made here.");
    ShowBusyOverlay(true);
    // The completion captures nothing from the loader. It resumes the current state after a
    // failure as well as after a success.
    RemoveCardRPC(cardInstanceId, [](bool result) {
        engine::log::Info("[SetsRedeemScreen] RemoveCard result: {0}", result ? "True" : "False");
        ShowBusyOverlay(false);
        cardteam::ResumeCurrentState();
    });
}

// Sends the set's id with just the positions that hold this card instance, grouped under the keys
// of their slots. The completion is told true once the success popup is closed, and false for a
// refusal or a network error.
void SetDetailLoader::RemoveCardRPC(qint64 cardInstanceId, std::function<void(bool)> onComplete)
{
    const CardSetData& set = *m_setDetails->SlotData->cardSetData;
    RemoveItemsFromCardSet_PostBody body;
    body.CardSetId = set.StaticData.CardSetId;
    for (const auto& entry : set.Slots) {
        CardPostData items;
        for (const CardSetSlotPosition& position : entry.second.CardSetSlotPositions) {
            if (position.CardInstanceId == cardInstanceId)
                items.CardSetSlotPositions.push_back(position);
        }
        // Slots without the card stay out of the body. If the card is in one position of one slot,
        // ItemsToRemove has a single entry with a single position.
        if (items.CardSetSlotPositions.empty())
            continue;
        items.SlotId = entry.second.SlotId;
        items.HasEligibleCards = entry.second.HasEligibleCards;
        items.IsWildcardSlot = entry.second.IsWildcardSlot;
        body.ItemsToRemove[entry.first] = items;
    }
    cardteam::Post<SetDetailData>(
        this, Api::removeItemsFromCardSet, body,
        [onComplete](std::shared_ptr<SetDetailData> reply) {
            engine::log::Info("[SetsRedeemScreen] Success: RemoveItemsFromCardSet");
            // A reply that arrives may still be a refusal: an empty message means the card was
            // removed, any other text is shown as an error.
            const QString message = cardteam::RefusalOf(reply);
            if (message.isEmpty()) {
                // Up behind the popup until it closes, when the completion takes it down.
                KeepBusyOverlayBeneathPopups();
                cardteam::ShowPopup("L_Success", "L_Set_CardRemoved_Successfully", "L_ok_CTA", {}, {}, {},
                                    [onComplete] { onComplete(true); });
                return;
            }
            cardteam::CloseTopPopup();
            cardteam::ShowServerError({message, {}, 200, Api::removeItemsFromCardSet},
                                      [onComplete] { onComplete(false); });
        },
        [onComplete](const NetworkError& error) {
            engine::log::Error("[SetsRedeemScreen] Error: {0}", error.ErrorMessage.value_or(QString()));
            cardteam::ShowServerError(error, [onComplete] { onComplete(false); });
        });
}

void SetDetailLoader::RedeemSet()
{
    engine::log::Info("Redeem Set confirmed. Network call to redeem the set would be made here.");
    ShowBusyOverlay(true);
    // The overlay goes up before this call because DoRedeemRPC may complete at once, when no set
    // is loaded; the other order would leave it up.
    DoRedeemRPC([](bool result) {
        engine::log::Info("[SetsRedeemScreen] RedeemSet result: {0}", result ? "True" : "False");
        ShowBusyOverlay(false);
    });
}

// Redeems through the same request that adds cards: every slot is sent with its positions as they
// stand, and AutoComplete is set. Suggested cards are therefore sent along with the placed ones.
void SetDetailLoader::DoRedeemRPC(std::function<void(bool)> onComplete)
{
    if (!m_setDetails)
        return onComplete(false);
    const CardSetData& set = *m_setDetails->SlotData->cardSetData;
    AddItemsToCardSet_PostBody body;
    body.CardSetId = set.StaticData.CardSetId;
    for (const auto& entry : set.Slots) {
        CardPostData items;
        items.CardCount = entry.second.CardCount;
        // The map's key is the slot id as text, so the key "12" gives SlotId 12.
        items.SlotId = entry.first.toInt();
        items.CardSetSlotPositions = entry.second.CardSetSlotPositions;
        items.HasEligibleCards = entry.second.HasEligibleCards;
        items.IsWildcardSlot = entry.second.IsWildcardSlot;
        body.ItemsToAdd[entry.first] = items;
    }
    body.AutoComplete = true;
    cardteam::Post<SetDetailData>(
        this, Api::addItemsToCardSet, body,
        [onComplete](std::shared_ptr<SetDetailData> reply) {
            engine::log::Info("[SetsRedeemScreen] Success: AddItemsToCardSet");
            // Awards are looked at before the refusal text, so a reply that carries any is treated
            // as a success. They are copied into a shared response that outlives the reply and is
            // handed to the Reward state once the popup closes.
            if (reply && !reply->AwardItems.empty()) {
                auto awards = std::make_shared<OpenPackResponse>();
                awards->cardAwardItemList = reply->AwardItems;
                KeepBusyOverlayBeneathPopups(); // up behind the popup until it closes
                cardteam::ShowPopup("L_Success", "L_Set_CardAdded_Successfully", "L_ok_CTA", {}, {}, {},
                                    [awards, onComplete] {
                                        engine::After(engine::Forever(), 0, [awards] {
                                            cardteam::SwitchState(EStateKey::Reward,
                                                                  StateAdditionalData(EStateKey::SetsBrowse, awards));
                                        });
                                        onComplete(true);
                                    });
                return;
            }
            // Only a message refuses: without one the set was redeemed, with nothing won to show. The player hears
            // of it and goes back to the set, which is fetched again.
            const QString refusal = cardteam::RefusalOf(reply);
            if (refusal.isEmpty()) {
                KeepBusyOverlayBeneathPopups(); // up behind the popup until it closes
                cardteam::ShowPopup("L_Success", "L_Set_Redeemed_Successfully", "L_ok_CTA", {}, {}, {}, [onComplete] {
                    // The completion runs before the state is popped, so the busy overlay is told
                    // to go while this state is still current.
                    onComplete(true);
                    cardteam::PopState();
                });
                return;
            }
            cardteam::CloseTopPopup();
            cardteam::ShowServerError({refusal, {}, 200, Api::addItemsToCardSet}, [onComplete] { onComplete(false); });
        },
        [onComplete](const NetworkError& error) {
            engine::log::Error("[SetsRedeemScreen] Error: {0}", error.ErrorMessage.value_or(QString()));
            cardteam::ShowServerError(error, [onComplete] { onComplete(false); });
        });
}

// Opens the redeem screen and sends nothing itself; the request goes out when RedeemSet is called.
void SetDetailLoader::ShowRedeemScreen()
{
    if (m_setDetails)
        cardteam::SwitchState(EStateKey::SetsRedeemScreen, StateAdditionalData(EStateKey::SetDetail, m_setDetails));
}

void SetDetailLoader::ToggleLegend()
{
    if (legendPanel())
        legendPanel()->setVisible(!legendPanel()->isVisible());
}

} // namespace trelm
