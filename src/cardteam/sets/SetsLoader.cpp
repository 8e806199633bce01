/*
 * Pages through the sets in a grid and runs the requests that put a card into the set being
 * viewed. Initialize or a newly chosen sort calls LoadData, which empties the list state and,
 * after a short wait, asks for the first page; when the grid reports its last index, the next
 * page, if one is left, is fetched and appended. Both kinds of page share one request body in the
 * filter container, and a generation number discards replies that a reload has overtaken. Adding a
 * card is a separate chain of three requests that relies on the set remembered in m_current.
 */
#include "SetsLoader.h"

#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardGrids.h"
#include "cardteam/sets/SetAddition.h"
#include "cardteam/sets/SetCard.h"
#include "cardteam/sets/SetDetailLoader.h"
#include "cardteam/sets/SetProgress.h"
#include "cardteam/sets/SetsBinderView.h"
#include "cardteam/sets/SetsRedeemScreen.h"
#include "cardteam/shell/CardTeamRequest.h"
#include "cardteam/shell/CardTeamShell.h"
#include "cardteam/shell/Refusal.h"
#include "ui/bars/TopBarDisplay.h"

#include "shell/utility/ConstantData.h"

#include "engine/core/Log.h"

namespace trelm {
namespace {

const engine::Template kSetTemplate(":/Trelm/CardTeam/sets/SetCardView.qml");
// The set tile's own size: a wider window stands more of them side by side at about this size.
constexpr QSizeF kSetCellSize(996, 380);
using Api = NetworkConfig::NetworkAPIs;

// Returns a reference to the function's static pointer, so the constructor and destructor can
// assign through the call.
SetsLoader*& Current()
{
    static SetsLoader* loader = nullptr;
    return loader;
}

/// The `sort` sent for a sort type and order; a pair the table lacks sends 9.
DeckPageSortType SortFor(int sortTypeIndex, int sortOrderIndex)
{
    return ConstantData::SetsSortTypeMap.ValueOr(
        {ConstantData::SortTypeSets(sortTypeIndex), ConstantData::SortOrdering(sortOrderIndex)}, DeckPageSortType(9));
}

QString MessageOf(const NetworkError& error)
{
    return error.ErrorMessage.value_or(QString());
}

} // namespace

SetsLoader::SetsLoader(QQuickItem* parent) : BaseLoaderScreen(parent)
{
    Current() = this;
}

SetsLoader::~SetsLoader()
{
    // Clears the pointer only while it still names this loader. If a newer loader was constructed
    // before this one is destroyed, the newer one stays reachable through Active.
    if (Current() == this)
        Current() = nullptr;
}

SetsLoader* SetsLoader::Active()
{
    return Current();
}

void SetsLoader::Start()
{
    BaseLoaderScreen::Start();
    // Back closes the legend over the sets, and leaves them only once it is closed.
    TopBarDisplay::AddBackTaker(this, [this] {
        // Returning false declines the back press when the legend is absent or already hidden;
        // true reports it as handled.
        if (!legendaryInfo() || !legendaryInfo()->isVisible())
            return false;
        legendaryInfo()->setVisible(false);
        return true;
    });
    if (auctionGridScroll())
        auctionGridScroll()->onLastIndexReached.Add(this, [this] { DoAdditionalDataRPC(); });
}

void SetsLoader::OnDestroy()
{
    if (auctionGridScroll())
        auctionGridScroll()->onLastIndexReached.Remove(this);
}

// Runs on every entry, so what it sets up must bear repeating. The filter and sort are reset
// before LoadData because the request is built from them; a return to the screen skips that reset
// and reloads with the player's choices.
void SetsLoader::Initialize(bool isEnterState)
{
    if (isEnterState) {
        m_filterContainer = FilterContainer();
        SetSortTypeIndex(defaultSortTypeIndex());
        SetSortOrderIndex(defaultSortOrderIndex());
        if (filterBar())
            filterBar()->UpdateSortOrderIcon(defaultSortOrderIndex());
    }
    if (filterBar())
        filterBar()->Init(this);
    LoadData();
    if (legendaryInfo())
        legendaryInfo()->setVisible(false);
    if (legendToggleButton()) {
        // Removing the listener first keeps a single one however often the screen is entered. Two
        // would toggle the legend twice per tap and leave it as it was.
        legendToggleButton()->RemoveClickListener(this);
        legendToggleButton()->AddClickListener(this, [this] { ToggleLegendaryInfo(); });
    }
}

void SetsLoader::LoadData()
{
    // Page requests capture this number when sent. If it goes from 3 to 4 here, a reply still
    // under way with 3 is dropped on arrival.
    ++m_generation;
    // The callbacks of a dropped page return before clearing this flag, so it is cleared here;
    // otherwise paging would stay blocked after the reload.
    m_isPaging = false;
    // With no base page, DoAdditionalDataRPC returns at once, so no further page can be requested
    // until the first one has arrived.
    m_setBase.reset();
    m_items.clear();
    SetFetchedDataCount(0);
    m_offset = defaultOffset();
    if (filterBar())
        filterBar()->ClearItemsCount();
    ShowBusyOverlay(true);
    if (emptyStateObject())
        emptyStateObject()->SetActive(false);
    setsScreen()->setVisible(true);
    // Stopping the previous wait makes quick successive reloads send one request. Two sort changes
    // 0.1 s apart lead to a single fetch, 0.2 s after the second.
    m_pending.Stop();
    m_pending = engine::After(this, 0.2, [this] { FetchSetsCard(); });
}

void SetsLoader::SetupParams()
{
    // Sort and offset are written into the stored body itself, next to the filters. Later pages
    // change only the offset there and so keep this sort.
    auto& request = m_filterContainer.getCardSetsPage_PostBody().deckPageRequestData;
    request.sort = SortFor(SortTypeIndex(), SortOrderIndex());
    request.offset = m_offset;
}

void SetsLoader::FetchSetsCard()
{
    SetupParams();
    if (filterRedDot())
        filterRedDot()->setVisible(m_filterContainer.IsFilterApplied());
    const quint64 generation = m_generation;
    cardteam::Post<SetBase>(
        this, Api::getCardSetsPage, m_filterContainer.getCardSetsPage_PostBody(),
        [this, generation](std::shared_ptr<SetBase> page) {
            if (generation == m_generation)
                PopulateSetsCard(page);
        },
        [this, generation](const NetworkError& error) {
            if (generation == m_generation)
                OnFirstPageFailed(error);
        });
}

// Pairs each set card of the page with the first entry of its data list, which is looked up by the
// card id written as text. Cards without usable data are skipped, so the result can be shorter
// than the page's deck. A page without a deck gives an empty list.
std::vector<std::shared_ptr<SetDetailsScreenData>> SetsLoader::ItemsOf(const SetBase& page) const
{
    std::vector<std::shared_ptr<SetDetailsScreenData>> items;
    for (const auto& setCard : page.CardDeck.value_or(std::vector<std::shared_ptr<Set>>())) {
        const DataList* entry = page.CardSetMap.Find(QString::number(setCard->CardId));
        // A set card without data, or with an empty list of it, has nothing to show.
        if (!entry || entry->dataList.empty() || !entry->dataList.front())
            continue;
        items.push_back(MakeSetDetails(setCard, entry->dataList.front()));
    }
    return items;
}

void SetsLoader::FitSetTiles()
{
    cardteam::FitTiles(auctionGridScroll(), kSetCellSize);
}

// Handles the first page after a reload. LoadData has already emptied the items, so the branch for
// an empty page draws an empty grid and shows the empty message.
void SetsLoader::PopulateSetsCard(const std::shared_ptr<SetBase>& page)
{
    if (!page || !page->CardDeck || page->CardDeck->empty()) {
        engine::log::Info("No more data to load.");
        ShowBusyOverlay(false);
        // An empty deck, rather than a null base, records that a reply came without sets.
        // DoAdditionalDataRPC refuses to page in either case.
        m_setBase = std::make_shared<SetBase>();
        m_setBase->CardDeck.emplace();
        if (auctionGridScroll()) {
            FitSetTiles();
            auctionGridScroll()->InitializeScroll<SetCard>(m_items, kSetTemplate);
        }
        if (emptyStateObject())
            emptyStateObject()->SetEmptyState("L_genericScreenEmptyMsg");
        if (filterBar())
            filterBar()->UpdateItemsCount(0);
        return;
    }
    m_setBase = page;
    SetFetchedDataCount(int(page->CardDeck->size()));
    // The offset counts the cards received, not the tiles shown. If 2 of 20 cards have no data, 18
    // tiles appear and the next page still starts at 20; counting tiles would fetch two cards
    // again.
    m_offset = FetchedDataCount();
    m_items = ItemsOf(*page);
    if (filterBar())
        filterBar()->UpdateItemsCount(page->Total);
    if (!auctionGridScroll())
        return ShowBusyOverlay(false);
    // The scroll position left from the previous list is reset before the new items go in.
    auctionGridScroll()->ResetScrollPosition();
    FitSetTiles();
    auctionGridScroll()->InitializeScroll<SetCard>(m_items, kSetTemplate, Guarded([] { ShowBusyOverlay(false); }));
}

void SetsLoader::OnFirstPageFailed(const NetworkError& error)
{
    engine::log::Error("Error fetching SetsCard: {0}", MessageOf(error));
    if (emptyStateObject())
        emptyStateObject()->SetEmptyState("L_ServerErrorEmptyMsg");
    // The grid is filled with an empty list so that no tiles of an earlier list remain behind the
    // error message.
    m_items.clear();
    if (auctionGridScroll()) {
        FitSetTiles();
        auctionGridScroll()->InitializeScroll<SetCard>(m_items, kSetTemplate);
    }
    ShowBusyOverlay(false);
    cardteam::ShowServerError(error);
}

// Called when the grid reports its last index. With a total of 45 and pages of 20, it asks at
// offsets 20 and 40, then stops once 45 cards have been counted.
void SetsLoader::DoAdditionalDataRPC()
{
    // Only past a first page that held sets, one page at a time, and not beyond the last set.
    if (!m_setBase || !m_setBase->CardDeck || m_setBase->CardDeck->empty() || m_isPaging ||
        FetchedDataCount() >= m_setBase->Total)
        return;
    // Set before the request goes out, because the grid may report its last index again while the
    // page is still loading, and that would fetch the same offset twice.
    m_isPaging = true;
    ShowBusyOverlay(true);
    m_filterContainer.getCardSetsPage_PostBody().deckPageRequestData.offset = m_offset;
    const quint64 generation = m_generation;
    cardteam::Post<SetBase>(
        this, Api::getCardSetsPage, m_filterContainer.getCardSetsPage_PostBody(),
        [this, generation](std::shared_ptr<SetBase> page) {
            if (generation == m_generation)
                PopulateAdditionalSetsCard(page);
        },
        [this, generation](const NetworkError& error) {
            if (generation != m_generation)
                return;
            // The offset has not moved, so the next time the end of the list is reached the same
            // page is asked for again.
            m_isPaging = false;
            engine::log::Error("Error fetching SetsCard: {0}", MessageOf(error));
            ShowBusyOverlay(false);
        });
}

// Appends a later page. The generation check in the caller means no reload has happened since the
// request, so the base page and its deck, which DoAdditionalDataRPC checked, still exist here.
void SetsLoader::PopulateAdditionalSetsCard(const std::shared_ptr<SetBase>& page)
{
    m_isPaging = false;
    if (!page || !page->CardDeck || page->CardDeck->empty()) {
        engine::log::Info("No more data to load.");
        ShowBusyOverlay(false);
        return;
    }
    auto& deck = *m_setBase->CardDeck;
    deck.insert(deck.end(), page->CardDeck->begin(), page->CardDeck->end());
    // An id that is already in the map takes the newer page's entry.
    for (const auto& entry : page->CardSetMap)
        m_setBase->CardSetMap[entry.first] = entry.second;
    SetFetchedDataCount(FetchedDataCount() + int(page->CardDeck->size()));
    m_offset = FetchedDataCount();
    // Only the new page is converted, and only its items go to the grid, so the tiles already
    // listed are not built again. m_items receives the same items to stay in step with the grid.
    const auto added = ItemsOf(*page);
    m_items.insert(m_items.end(), added.begin(), added.end());
    if (filterBar())
        filterBar()->UpdateItemsCount(page->Total);
    if (!auctionGridScroll())
        return ShowBusyOverlay(false);
    auctionGridScroll()->AddDataRange<SetCard>(added, false, Guarded([] { ShowBusyOverlay(false); }));
}

// Shows or hides the child screen of one state. Showing any child also makes this loader visible,
// while hiding one leaves the loader as it is. The binder and auction views get their entry call
// after becoming visible; the redeem screen is also told when it is left. Other states change no
// child.
void SetsLoader::SwitchSetState(EStateKey setSubState, bool value, bool isEnterState, const StateAdditionalData& data)
{
    if (value)
        setVisible(true);
    switch (setSubState) {
    case EStateKey::SetsBrowse:
        setsScreen()->setVisible(value);
        break;
    case EStateKey::SetDetail:
        setDetailLoader()->setVisible(value);
        break;
    case EStateKey::SetsBinderViewState:
        binderView()->setVisible(value);
        if (value)
            binderView()->OnEnterBinder(data, isEnterState);
        break;
    case EStateKey::SetsAuctionViewState:
        auctionView()->setVisible(value);
        if (value)
            auctionView()->OnEnterAuction(data, isEnterState);
        break;
    case EStateKey::SetsRedeemScreen:
        redeemScreen()->setVisible(value);
        if (value)
            redeemScreen()->SetupRedeemScreen(data.As<SetDetailsScreenData>());
        else
            redeemScreen()->OnExit();
        break;
    default:
        break;
    }
}

void SetsLoader::LoadSetDetailScreen(const std::shared_ptr<SetDetailsScreenData>& setDetailData, bool isEnterState)
{
    // Kept for the add chain, which takes the target set's id from here. Reloading the list does
    // not clear it.
    m_current = setDetailData;
    SwitchSetState(EStateKey::SetDetail, true, isEnterState);
    setDetailLoader()->LoadSetData(setDetailData);
}

void SetsLoader::OnSwipeHandler(const SwipeGestureData& gesture)
{
    // Only the screen of the current state gets the swipe; in states not listed it is ignored.
    switch (cardteam::CurrentStateKey()) {
    case EStateKey::SetsBrowse:
        if (auctionGridScroll())
            auctionGridScroll()->OnSwipeHandler(gesture);
        break;
    case EStateKey::SetsBinderViewState:
        binderView()->OnSwipeHandler(gesture);
        break;
    case EStateKey::SetsAuctionViewState:
        auctionView()->OnSwipeHandler(gesture);
        break;
    case EStateKey::SetsRedeemScreen:
        redeemScreen()->OnSwipeHandler(gesture);
        break;
    default:
        break;
    }
}

void SetsLoader::ToggleLegendaryInfo()
{
    if (legendaryInfo())
        legendaryInfo()->setVisible(!legendaryInfo()->isVisible());
}

void SetsLoader::OnClick_ShowFilter()
{
    cardteam::SwitchState(EStateKey::SetsFilter, StateAdditionalData(EStateKey::SetsBrowse));
}

// First step of adding a card: asks which sets accept it. The reply handler captures the card's
// shared pointer, which keeps the card alive through the chain. These callbacks check no
// generation, because a list reload does not cancel an addition.
void SetsLoader::OnClick_AddToSet(const std::shared_ptr<PlayerCard>& currentPlayerCard)
{
    if (!currentPlayerCard)
        return;
    ShowBusyOverlay(true);
    GetEligibleCardSetsForCard_PostBody body;
    body.CardInstanceId = currentPlayerCard->CardInstanceId;
    cardteam::Post<EligibleCardSetsForCard>(
        this, Api::getEligibleCardSetsForCard, body,
        [this, currentPlayerCard](std::shared_ptr<EligibleCardSetsForCard> reply) {
            // Lowered before the reply is examined, so the early return leaves no overlay behind;
            // the next step raises it again for its own request.
            ShowBusyOverlay(false);
            engine::log::Info("Success: EligibleCardSetsForCard");
            if (!reply || reply->EligibleCardSets.empty()) {
                cardteam::ShowServerError({"Card not eligible for any set", {}, 0, Api::getEligibleCardSetsForCard});
                return;
            }
            OnAddToSetOptionSelected(reply, currentPlayerCard);
        },
        [](const NetworkError& error) {
            ShowBusyOverlay(false);
            cardteam::ShowServerError(error);
            engine::log::Error("Error fetching EligibleCardSetsForCard: {0}", MessageOf(error));
        });
}

void SetsLoader::OnAddToSetOptionSelected(const std::shared_ptr<EligibleCardSetsForCard>& reply,
                                          const std::shared_ptr<PlayerCard>& card)
{
    // The popup is closed before the checks, so it is gone whether or not the addition goes ahead.
    cardteam::ClosePopupAndStopQueue();
    if (!m_current || !m_current->SlotData || !m_current->SlotData->cardSetData || !reply) {
        engine::log::Error("Invalid data provided to OnAddToSetOptionSelected.");
        return;
    }
    const int setId = m_current->SlotData->cardSetData->StaticData.CardSetId;
    // Looks for the viewed set among the eligible ones. If the viewed set is 12 and the reply
    // lists 7 and 12, the entry for 12 is used; with only 7 and 9 the addition ends here with an
    // error.
    const auto chosen = std::ranges::find(reply->EligibleCardSets, setId, &EligibleCardSet::CardSetId);
    if (chosen == reply->EligibleCardSets.end()) {
        // The card fits other sets, but not this one.
        cardteam::ShowServerError({"Card not eligible for any set", {}, 0, Api::getEligibleCardSetsForCard});
        return;
    }
    ShowBusyOverlay(true);
    CardSetData_PostBody body;
    body.cardSetId = chosen->CardSetId;
    // Copied because the callback runs later, when the reply that owns the entry may already have
    // been released.
    const EligibleCardSet eligible = *chosen;
    cardteam::Post<SetDetailData>(
        this, Api::getCardSetData, body,
        [this, card, eligible](std::shared_ptr<SetDetailData> set) { OnSetCardDataReceived(card, set, eligible); },
        [this](const NetworkError& error) { FailAddition("Error fetching SetsCardGroup: {0}", error); });
}

void SetsLoader::OnSetCardDataReceived(const std::shared_ptr<PlayerCard>& card,
                                       const std::shared_ptr<SetDetailData>& reply, const EligibleCardSet& chosen)
{
    // References into the detail loader, so the assignments of -1 further down clear the player's
    // pick there.
    int& chosenIndex = setDetailLoader()->CurrentAddToSetSlotIndex;
    int& chosenSlot = setDetailLoader()->CurrentAddToSetSlotId;
    // The position the player picked decides the slot; the eligible entry only says that the set takes the card.
    EligibleCardSet target = chosen;
    // -1 means that no slot was picked. With an eligible entry for slot 3, a pick of 5 targets
    // slot 5, and a pick of -1 keeps slot 3.
    if (chosenSlot != -1)
        target.SlotId = chosenSlot;
    const auto body = reply ? AddToSetBody(*reply, *card, target, chosenIndex) : std::nullopt;
    if (!body) {
        engine::log::Error("Invalid SetDetailData provided to AddItemToCardSet.");
        ShowBusyOverlay(false);
        cardteam::ShowServerError({"L_AddToSetFailed", {}, 0, Api::addItemsToCardSet});
        return;
    }
    // The body already carries the pick, so both values can be cleared before sending, and a later
    // addition does not inherit them. When no body could be built, the return above leaves the
    // pick in place.
    chosenIndex = -1;
    chosenSlot = -1;
    cardteam::Post<SetDetailData>(
        this, Api::addItemsToCardSet, *body, [this](std::shared_ptr<SetDetailData> added) { OnItemAddedToSet(added); },
        [this](const NetworkError& error) { FailAddition("Error: {0}", error); });
}

void SetsLoader::OnItemAddedToSet(const std::shared_ptr<SetDetailData>& reply)
{
    engine::log::Info("Success: AddItemsToCardSet");
    ShowBusyOverlay(false);
    // A refusal says why, and the player stays where they chose the card.
    if (const QString refusal = cardteam::RefusalOf(reply, "L_AddToSetFailed", "L_AddToSetFailed");
        !refusal.isEmpty()) {
        cardteam::ShowServerError({refusal, {}, 200, Api::addItemsToCardSet});
        return;
    }
    // Awarded items lead to the reward state instead of the toast and the step back. They are
    // wrapped in a pack-opening response, the record handed to that state.
    if (!reply->AwardItems.empty()) {
        auto awards = std::make_shared<OpenPackResponse>();
        awards->cardAwardItemList = reply->AwardItems;
        cardteam::SwitchState(EStateKey::Reward, StateAdditionalData(EStateKey::SetsBrowse, awards));
        return;
    }
    cardteam::ShowToast("L_Card_Added_To_Set_Successfully", ToastType::Success);
    // The back state has to be named before PopState, which then leaves the current screen.
    cardteam::UpdateActiveBackState(EStateKey::SetDetail);
    cardteam::PopState();
}

// Shared failure path of the last two requests. The log line must contain {0}, where the error's
// message goes; a missing message is logged as empty text.
void SetsLoader::FailAddition(const QString& logLine, const NetworkError& error)
{
    engine::log::Error(logLine, MessageOf(error));
    ShowBusyOverlay(false);
    cardteam::ShowServerError(error);
}

} // namespace trelm
