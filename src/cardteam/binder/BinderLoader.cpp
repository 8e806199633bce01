/*
 * Fills a scrolling grid with the player's cards, page by page, through a request function that
 * the app installs. A refresh empties the grid and, after a short delay, asks for the first page;
 * reaching the end of the grid asks for the next one from the current offset. Entering with a body
 * that restricts the cards sends that body instead of the delayed request. Each request passes
 * through Send, which drops replies that a later refresh has made stale.
 */
#include "BinderLoader.h"

#include "cardteam/card/UICard.h"
#include "cardteam/list/FilterBarBase.h"

#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardGrids.h"
#include "cardteam/shell/CardTeamShell.h"

#include "records/cardteam/DeckPageSortType.h"
#include "shell/utility/ConstantData.h"

namespace trelm {
namespace {

const engine::Template kCardTemplate(":/Trelm/CardTeam/card/UICardView.qml");
/// The card tile is drawn for this cell.
constexpr QSizeF kCardCellSize(300, 420);

// One request function serves all loaders; the local static is built on first use, so it exists
// whenever SetPageRequest is called.
BinderLoader::PageRequest& PageRequestHook()
{
    static BinderLoader::PageRequest request;
    return request;
}

/// Until the app sets its gateway, a request fails as one with no session would.
void NoGateway(const RequestBody&, BinderLoader::OnPage, BinderLoader::OnError onError)
{
    onError({"L_ServerErrorEmptyMsg", "No gateway session.", 0, NetworkConfig::NetworkAPIs::getBinderPage});
}

/// The `sort` sent for a sort type and order; a pair the table lacks sends 0.
DeckPageSortType SortFor(int sortTypeIndex, int sortOrderIndex)
{
    return ConstantData::BinderSortTypeMap.ValueOr(
        {ConstantData::SortTypeBinder(sortTypeIndex), ConstantData::SortOrdering(sortOrderIndex)}, DeckPageSortType(0));
}

/// A list reply that the server flagged shows its message and is still listed.
void ShowReportedProblem(const BinderData& reply)
{
    if (reply.ResponseData.uiErrorCode == 1 && !reply.ResponseData.message.isEmpty())
        cardteam::ShowRefusal(reply.ResponseData.message, NetworkConfig::NetworkAPIs::getBinderPage);
}

} // namespace

void BinderLoader::SetPageRequest(PageRequest request)
{
    PageRequestHook() = std::move(request);
}

void BinderLoader::Start()
{
    BaseLoaderScreen::Start();
    if (auctionGridScroll())
        auctionGridScroll()->onLastIndexReached.Add(this, [this] { DoAdditionalDataRPC(); });
}

// The handler added in Start captures this object, so it must be gone from the grid before the
// object is.
void BinderLoader::OnDestroy()
{
    if (auctionGridScroll())
        auctionGridScroll()->onLastIndexReached.Remove(this);
}

void BinderLoader::OnEnterBinder(const StateAdditionalData& data)
{
    m_filterContainer = FilterContainer();
    // The sort is restored before the refresh, because the first request reads it.
    SetSortTypeIndex(defaultSortTypeIndex());
    SetSortOrderIndex(defaultSortOrderIndex());
    m_offset = 0;
    if (const auto restricted = data.As<GetBinderPage_RestrictItemIds_PostBody>()) {
        m_backStateKey = data.Key;
        // The refresh must come before the restricted request: it raises the generation, and a
        // request sent earlier would have its reply dropped. Passing false keeps the ordinary
        // first page from being asked for as well.
        RefreshScreen(false);
        DoRestrictedDataRPC(*restricted);
        return;
    }
    RefreshScreen(true);
}

void BinderLoader::RefreshScreen(bool doRPC, const StateAdditionalData& /*data*/)
{
    ++m_generation;
    // The reply to a page still on its way will be dropped and so can't clear this flag; left set,
    // it would block all further paging.
    m_isPaging = false;
    m_offset = 0;
    m_pending.Stop(); // a reload just before replaces the one asked for then
    if (filterBar())
        filterBar()->ClearItemsCount();
    ShowBusyOverlay(true);
    if (emptyStateObject())
        emptyStateObject()->SetActive(false);
    m_binderData = std::make_shared<BinderData>();
    if (auctionGridScroll()) {
        auctionGridScroll()->ResetScrollPosition();
        cardteam::FitGrid(auctionGridScroll(), kCardCellSize);
        auctionGridScroll()->InitializeScroll<UICard>(m_binderData->Deck, kCardTemplate);
    }
    // Refreshes that follow each other within the delay end in one request, since each stops the
    // one pending.
    if (doRPC)
        m_pending = engine::After(this, 0.2, [this] { DoBinderDataRPC(); });
}

void BinderLoader::DoBinderDataRPC()
{
    SetFetchedDataCount(0);
    if (filterRedDot())
        filterRedDot()->setVisible(m_filterContainer.IsFilterApplied());
    // This is a reference into the filter container, so the sort written here stays in the body
    // for the pages that follow. The offset has to be set back to 0, as earlier paging leaves its
    // own value there.
    auto& body = m_filterContainer.getBinderPage_PostBody();
    body.offset = 0;
    body.sort = SortFor(SortTypeIndex(), SortOrderIndex());
    Send(
        body, [this](std::shared_ptr<BinderData> reply) { OnFirstPage(reply, false); },
        [this](const NetworkError& error) { OnFirstPageFailed(error, "Error fetching BinderData: {0}"); });
}

void BinderLoader::DoRestrictedDataRPC(const GetBinderPage_RestrictItemIds_PostBody& body)
{
    Send(
        body, [this](std::shared_ptr<BinderData> reply) { OnFirstPage(reply, true); },
        [this](const NetworkError& error) {
            OnFirstPageFailed(error, "Error fetching BinderData with restricted item IDs: {0}");
        });
}

void BinderLoader::OnFirstPage(const std::shared_ptr<BinderData>& reply, bool restricted)
{
    if (reply)
        ShowReportedProblem(*reply);
    // An empty list is treated like a missing reply: the grid stays empty, as the refresh left it,
    // and the empty state is shown.
    if (!reply || reply->Deck.empty()) {
        engine::log::Error("Failed to parse BinderData or missing fields.");
        ShowBusyOverlay(false);
        ShowEmpty("L_genericScreenEmptyMsg");
        if (!restricted && filterBar())
            filterBar()->UpdateItemsCount(0);
        return;
    }
    // Kept before the grid is filled, since the grid is given this object's list and later pages
    // are appended to it.
    m_binderData = reply;
    const int received = int(reply->Deck.size());
    SetFetchedDataCount(received);
    if (!restricted)
        m_offset = received;
    // The bar shows the whole total, not the page: 20 cards out of 95 show 95 and set the offset
    // to 20. A restricted reply shows its own size.
    if (filterBar())
        filterBar()->UpdateItemsCount(restricted ? received : reply->Total);
    if (!auctionGridScroll())
        return ShowBusyOverlay(false);
    auctionGridScroll()->InitializeScroll<UICard>(m_binderData->Deck, kCardTemplate,
                                                  Guarded([] { ShowBusyOverlay(false); }));
}

void BinderLoader::OnFirstPageFailed(const NetworkError& error, const char* logLine)
{
    // Logs the raw response if there is one, else the error message, else an empty text.
    engine::log::Error(logLine, error.RawResponse.value_or(error.ErrorMessage.value_or(QString())));
    ShowEmpty("L_ServerErrorEmptyMsg");
    if (filterBar())
        filterBar()->UpdateItemsCount(0);
    ShowBusyOverlay(false);
    cardteam::ShowServerError(error);
}

void BinderLoader::DoAdditionalDataRPC()
{
    // One page at a time: a second end-of-list while one is on its way would ask for the same cards twice.
    if (m_isPaging)
        return;
    m_isPaging = true;
    ShowBusyOverlay(true);
    // The body still holds the filter and sort of the first page, so only the offset changes.
    auto& body = m_filterContainer.getBinderPage_PostBody();
    body.offset = m_offset;
    engine::log::Info("[Binder] Requesting additional BinderData with offset: {0}", m_offset);
    Send(
        body, [this](std::shared_ptr<BinderData> reply) { OnNextPage(reply); },
        [this](const NetworkError& error) {
            // The offset stays as it was, so the next time the end is reached the same page is
            // asked for again.
            m_isPaging = false;
            ShowBusyOverlay(false);
            cardteam::ShowServerError(error);
        });
}

void BinderLoader::OnNextPage(const std::shared_ptr<BinderData>& reply)
{
    // Cleared before the reply is examined, so that an empty page doesn't block later requests.
    m_isPaging = false;
    if (!reply || reply->Deck.empty()) {
        engine::log::Error("BinderData is empty or missing fields.");
        ShowBusyOverlay(false);
        return;
    }
    if (filterBar())
        filterBar()->UpdateItemsCount(reply->Total);
    auto& deck = m_binderData->Deck;
    deck.insert(deck.end(), reply->Deck.begin(), reply->Deck.end());
    // The offset is the number of cards held: 20 and a page of 20 more make 40, where the next
    // page starts.
    m_offset = int(deck.size());
    SetFetchedDataCount(m_offset);
    engine::log::Info("[Binder] Fetched additional BinderData. Total fetched count: {0} New Offset: {1}",
                      FetchedDataCount(), m_offset);
    if (!auctionGridScroll())
        return ShowBusyOverlay(false);
    // Only the new cards are handed over, as the grid already shows the earlier ones. The overlay
    // comes down once the grid reports back.
    auctionGridScroll()->AddDataRange<UICard>(reply->Deck, false, Guarded([] { ShowBusyOverlay(false); }));
}

void BinderLoader::Send(const RequestBody& body, OnPage onPage, OnError onError)
{
    // The generation is copied at sending and compared on arrival. If a request leaves at
    // generation 3 and a refresh makes it 4, neither callback runs, so the old reply can't touch
    // the new list, the paging flag or the overlay.
    const quint64 generation = m_generation;
    auto current = [this, generation] { return generation == m_generation; };
    const PageRequest& request = PageRequestHook();
    (request ? request : PageRequest(NoGateway))(
        body, Guarded([current, onPage = std::move(onPage)](std::shared_ptr<BinderData> reply) {
            if (current())
                onPage(std::move(reply));
        }),
        Guarded([current, onError = std::move(onError)](const NetworkError& error) {
            if (current())
                onError(error);
        }));
}

void BinderLoader::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (auctionGridScroll())
        auctionGridScroll()->OnSwipeHandler(gestureData);
}

void BinderLoader::OnClick_ShowFilter()
{
    cardteam::SwitchState(EStateKey::BinderFilter, StateAdditionalData(EStateKey::BinderBrowse));
}

void BinderLoader::ShowEmpty(const QString& key)
{
    if (emptyStateObject())
        emptyStateObject()->SetEmptyState(key);
}

} // namespace trelm
