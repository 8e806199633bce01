/*
 * Fetches one kind of auction list and shows it in whichever of up to three scroll views is
 * current. Entering resets the screen and arms a timed request, or sends a single search for given
 * item ids; both go through Send, and replies land in PopulateAuctionCards. From there a sort or a
 * state filter works on the kept reply and hands the result to AuctionScrollSetup, which builds or
 * refills the view and then takes the busy overlay down. A generation number ties replies to the
 * visit that asked, and m_isDataLoaded tells whether the overlay may go.
 */
#include "cardteam/auctions/AuctionLoader.h"

#include "cardteam/auctions/AuctionCard.h"
#include "cardteam/auctions/AuctionFilterBar.h"
#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardGrids.h"
#include "cardteam/list/CardTeamGateway.h"
#include "cardteam/shell/CardTeamShell.h"
#include "shell/ShellHooks.h"

#include "shell/utility/ConstantData.h"

#include "engine/core/Log.h"

#include <map>

namespace trelm {
namespace {

using ConstantData::SortTypeAuction;
using ConstantData::SortTypeState;
using NetworkConfig::NetworkAPIs;

const engine::Template kRowTemplate(":/Trelm/CardTeam/auctions/AuctionCardView.qml");
const engine::Template kCellTemplate(":/Trelm/CardTeam/auctions/AuctionCardGridView.qml");
const engine::Template kWideCellTemplate(":/Trelm/CardTeam/auctions/AuctionCardWideView.qml");
/// The cells the two grid tiles are drawn for: three to a row, and two to a row.
constexpr QSizeF kCellSize(300, 620);
constexpr QSizeF kWideCellSize(486, 900);

/// The command of each list kind.
const std::map<AuctionType, NetworkAPIs> kAuctionCalls{
    {AuctionType::Browse, NetworkAPIs::searchAuctions},
    {AuctionType::MyAuctions, NetworkAPIs::getPostedAuctions},
    {AuctionType::MyBids, NetworkAPIs::getAuctionBids},
};

using Less = bool (*)(const AuctionDetail& left, const AuctionDetail& right);

/// The order of each Browse sort, ascending; descending compares the other way round, so that equal keys keep
/// their order both ways.
const std::map<SortTypeAuction, Less> kSortKeys{
    {SortTypeAuction::BUY_NOW_PRICE,
     [](const AuctionDetail& l, const AuctionDetail& r) { return l.BuyoutPrice < r.BuyoutPrice; }},
    {SortTypeAuction::TIME_REMAINING,
     [](const AuctionDetail& l, const AuctionDetail& r) { return l.SecondsRemaining < r.SecondsRemaining; }},
    {SortTypeAuction::A_Z,
     [](const AuctionDetail& l, const AuctionDetail& r) {
         return QString::localeAwareCompare(l.Card->sortingName, r.Card->sortingName) < 0;
     }},
    {SortTypeAuction::OVR,
     [](const AuctionDetail& l, const AuctionDetail& r) { return l.Card->OverallRating() < r.Card->OverallRating(); }},
    {SortTypeAuction::NUMBER_OF_BIDS,
     [](const AuctionDetail& l, const AuctionDetail& r) { return l.NumberOfBids < r.NumberOfBids; }},
    {SortTypeAuction::PRICE,
     [](const AuctionDetail& l, const AuctionDetail& r) { return l.CurrentBid < r.CurrentBid; }},
    {SortTypeAuction::NEWEST,
     [](const AuctionDetail& l, const AuctionDetail& r) { return l.PostingTime < r.PostingTime; }},
};

// Bought out and expired both count as closed. An auction with a status that is neither of these
// nor active is listed under All alone.
bool IsClosed(AuctionStatus status)
{
    return status == AuctionStatus::AUCTIONSTATUS_BUYOUT || status == AuctionStatus::AUCTIONSTATUS_EXPIRED;
}

// Needs the error code and a text together: a code of 1 with an empty message opens no refusal.
bool HasReportedProblem(const AuctionData& data)
{
    return data.ResponseData && data.ResponseData->uiErrorCode == 1 && !data.ResponseData->message.isEmpty();
}

} // namespace

// Close has a text of its own; All shares the one for Active.
QString AuctionLoader::MyAuctionEmptyStringByFilter(int state)
{
    return state == int(SortTypeState::Close) ? "L_myAuctionClosedEmptyMsg" : "L_myAuctionActiveEmptyMsg";
}

QString AuctionLoader::BidsEmptyStringByFilter(int state)
{
    return state == int(SortTypeState::Close) ? "L_myBidClosedEmptyMsg" : "L_myBidActiveEmptyMsg";
}

// The reset runs in both cases, so an item-id search also starts from the kind's default sort and
// the list view. It then takes the place of the timed reload instead of running beside it.
void AuctionLoader::OnEnterAuction(AuctionType type, const StateAdditionalData& data)
{
    ResetScreen(type);
    if (const auto body = data.As<SearchAuctionsItemId_PostBody>())
        return SearchItemIds(*body);
    Initialize(true);
}

void AuctionLoader::SearchItemIds(const SearchAuctionsItemId_PostBody& body)
{
    // Initialize clears the stored item ids, so the body is stored after it; the other way round
    // the list would lose its item-id mode, and a refresh would ask for the market's search.
    // Passing false also leaves the timed reload stopped.
    Initialize(false);
    m_itemIdBody = body;
    DoSearchAuctionsByItemIdsRPC(body);
}

void AuctionLoader::ResetScreen(AuctionType type)
{
    m_auctionType = type;
    m_isDataLoaded = false;
    m_filterContainer = FilterContainer();
    // The index is read against a different enum for each kind, so it has to be set anew whenever
    // the kind changes: a field for Browse, a state for the player's lists.
    SetSortTypeIndex(type == AuctionType::Browse ? int(SortTypeAuction::TIME_REMAINING) : int(SortTypeState::All));
    // The bar reads the auction type from the loader while it switches, so m_auctionType must be
    // set by now.
    if (auctionFilterBar())
        auctionFilterBar()->SwitchLoader(this);
    SetViewTypeIndex(0);
    SetSortOrderIndex(int(ConstantData::SortOrdering::ASC));
    if (filterBar()) {
        filterBar()->ClearItemsCount();
        filterBar()->UpdateViewIcon(ViewTypeIndex());
        filterBar()->UpdateSortOrderIcon(SortOrderIndex());
    }
}

// Starts a new visit: raises the generation, forgets the item ids and stops the running timer
// before it may arm another. The sort, the view and the filters stay, which is what lets a resumed
// tab reload as it was left.
void AuctionLoader::Initialize(bool callRpc)
{
    ShowBusyOverlay(true);
    HideEmpty();
    if (filterBar())
        filterBar()->ClearItemsCount();
    m_isDataLoaded = false;
    // What was asked before belongs to the last visit.
    ++m_generation;
    m_itemIdBody.reset();
    // Re-arming replaces the timed reload; two would ask twice as often.
    m_refresh.Stop();
    if (callRpc)
        m_refresh = engine::Every(this, kFirstRequestSeconds, kRefreshSeconds, [this] { DoAuctionDataRPCCalls(); });
}

void AuctionLoader::OnDisable()
{
    m_refresh.Stop();
    // Nothing that was asked for this visit is shown once the list has gone, and its overlay goes with it.
    ++m_generation;
    // The reply that would have taken the overlay down is now dropped for its old generation, so a
    // request still open has its overlay removed here.
    if (!m_isDataLoaded)
        ShowBusyOverlay(false);
}

void AuctionLoader::DoAuctionDataRPCCalls()
{
    ShowBusyOverlay(true);
    // Brings the search body up to date with the filters before the Browse case reads it.
    m_filterContainer.UpdateSearchAuctionsBody();
    const auto call = kAuctionCalls.find(m_auctionType);
    if (call == kAuctionCalls.end()) {
        engine::log::Error("No API mapping found for AuctionType: {0}", engine::EnumName(m_auctionType));
        return ShowBusyOverlay(false);
    }
    switch (m_auctionType) {
    case AuctionType::Browse:
        if (filterRedDot())
            filterRedDot()->setVisible(m_filterContainer.IsFilterApplied());
        return Send(call->second, m_filterContainer.searchAuctions_PostBody());
    case AuctionType::MyAuctions:
        return Send(call->second, GetPostedAuctions_PostBody{});
    case AuctionType::MyBids:
        return Send(call->second, GetAuctionBids_PostBody{});
    }
    engine::log::Error("Invalid AuctionType");
    ShowBusyOverlay(false);
}

void AuctionLoader::DoSearchAuctionsByItemIdsRPC(const SearchAuctionsItemId_PostBody& body)
{
    // With no ids no request goes out, so no reply will come to end the loading; the overlay and
    // the empty panel are settled here.
    if (body.itemIds.empty()) {
        engine::log::Warning("No item IDs provided for searching auctions.");
        ShowBusyOverlay(false);
        return ShowEmpty(EmptyKey());
    }
    Send(NetworkAPIs::searchAuctions, body);
}

void AuctionLoader::Send(NetworkAPIs api, const RequestBody& body)
{
    // The number is copied as the request leaves and compared as the answer arrives. If a request
    // goes out at 4 and the player leaves and returns, the count is past 4 by the time the reply
    // comes, and neither its auctions nor its error reach the screen.
    const quint64 generation = m_generation;
    CardTeamGateway<AuctionData>::Post(api, body, Guarded([this, generation](std::shared_ptr<AuctionData> reply) {
                                           if (generation == m_generation)
                                               PopulateAuctionCards(reply);
                                       }),
                                       Guarded([this, generation](const NetworkError& error) {
                                           if (generation == m_generation)
                                               ServerError(error);
                                       }));
}

void AuctionLoader::PopulateAuctionCards(const std::shared_ptr<AuctionData>& data)
{
    // Set before the view is filled, because the callback in AuctionScrollSetup keeps the overlay
    // up while this is false.
    m_isDataLoaded = true;
    // A reported problem does not end the method: the message is shown and whatever auctions came
    // along are still listed.
    if (data && HasReportedProblem(*data))
        cardteam::ShowRefusal(data->ResponseData->message, kAuctionCalls.at(m_auctionType));
    if (!data || data->Details.empty()) {
        engine::log::Info("No auctions found.");
        ShowBusyOverlay(false);
        ShowEmpty(EmptyKey());
        // An empty record instead of null, since the sorting methods and activeAuctionData()
        // dereference the pointer without a test.
        m_activeAuctionData = std::make_shared<AuctionData>();
        ShowCount(0);
        AuctionScrollSetup(VisibleScroll(), {}, false);
        return;
    }
    m_activeAuctionData = data;
    for (const auto& auction : data->Details)
        auction->auctionType = m_auctionType;
    // A timed reload that finds auctions again takes the empty panel of the last one away.
    HideEmpty();
    ShowCount(int(data->Details.size()));
    if (m_auctionType == AuctionType::Browse)
        SortAuctionData(SortTypeIndex(), SortOrderIndex(), false);
    else
        SortAuctionDataByState(SortTypeIndex());
}

// The last reply is left in m_activeAuctionData, so a later sort still has auctions to work on
// after a failed reload. Marking the data as loaded lets that fill end the overlay.
void AuctionLoader::ServerError(const NetworkError& error)
{
    engine::log::Error("Server error occurred: {0}", error.ErrorMessage.value_or(QString()));
    m_isDataLoaded = true;
    ShowBusyOverlay(false);
    cardteam::ShowServerError(error);
    ShowEmpty("L_ServerErrorEmptyMsg");
}

// Works in place on the kept reply: the ended auctions are removed from it and the rest reordered,
// so what is dropped here comes back only with another reply. If nothing is left after the
// removal, AuctionScrollSetup shows the empty panel.
void AuctionLoader::SortAuctionData(int sortType, int ordering, bool showLoading)
{
    if (m_activeAuctionData->Details.empty())
        return;
    if (showLoading) {
        m_isDataLoaded = true;
        CallShell(Hooks().showLoadingScreenFor, QString("L_LOADING"), 2.0);
    }
    RemoveExpiredAuctions();
    auto& details = m_activeAuctionData->Details;
    // A sort type with no entry in the table leaves the auctions in the order they already have.
    if (const auto key = kSortKeys.find(SortTypeAuction(sortType)); key != kSortKeys.end()) {
        const Less less = key->second;
        const bool ascending = ordering == int(ConstantData::SortOrdering::ASC);
        std::ranges::stable_sort(details, [less, ascending](const auto& left, const auto& right) {
            return ascending ? less(*left, *right) : less(*right, *left);
        });
    }
    // The market's search shows no count, while a list of given items does; nothing was removed
    // from the latter, so its number matches the reply.
    if (IsItemIdMode())
        ShowCount(int(details.size()));
    else if (filterBar())
        filterBar()->ClearItemsCount();
    AuctionScrollSetup(VisibleScroll(), details, false);
}

void AuctionLoader::RemoveExpiredAuctions()
{
    // The auctions of given items are a set's search, which lists what the server sent.
    if (IsItemIdMode())
        return;
    // Either sign is enough. An auction still marked active with 0 seconds left goes, and so does
    // one with 45 seconds left that has been bought out.
    std::erase_if(m_activeAuctionData->Details, [](const auto& auction) {
        return auction->SecondsRemaining <= 0 || auction->AuctionStatus != AuctionStatus::AUCTIONSTATUS_ACTIVE;
    });
}

// Copies the matching auctions out and leaves the reply whole, so the player can move between
// states without asking again. Of five auctions, three active, one expired and one bought out,
// Active lists 3, Close 2 and All 5.
void AuctionLoader::SortAuctionDataByState(int state)
{
    const QString emptyKey =
        m_auctionType == AuctionType::MyBids ? BidsEmptyStringByFilter(state) : MyAuctionEmptyStringByFilter(state);
    const auto& details = m_activeAuctionData->Details;
    if (details.empty())
        return ShowEmpty(emptyKey);
    std::vector<std::shared_ptr<AuctionDetail>> selection;
    std::ranges::copy_if(details, std::back_inserter(selection), [state](const auto& auction) {
        switch (SortTypeState(state)) {
        case SortTypeState::Active:
            return auction->AuctionStatus == AuctionStatus::AUCTIONSTATUS_ACTIVE;
        case SortTypeState::Close:
            return IsClosed(auction->AuctionStatus);
        case SortTypeState::All:
            break;
        }
        return true;
    });
    // The panel is settled here with the text for the chosen state; passing true below keeps
    // AuctionScrollSetup from replacing it with the general one.
    if (selection.empty())
        ShowEmpty(emptyKey);
    else
        HideEmpty();
    AuctionScrollSetup(VisibleScroll(), selection, true);
    ShowCount(int(selection.size()));
}

void AuctionLoader::AuctionScrollSetup(DynamicScroll* scroll,
                                       const std::vector<std::shared_ptr<AuctionDetail>>& auctions, bool selection)
{
    // Recorded before the test for a view, so ShownAuctions() follows the latest fill even when
    // there is no view to show it in.
    m_shown = auctions;
    auto done = Guarded([this] {
        // A fill may end after a new visit has begun. The flag is false again by then, and the
        // overlay stays up for the request still open.
        if (m_isDataLoaded)
            ShowBusyOverlay(false);
    });
    if (!scroll)
        return done();
    const bool built = m_builtViews.contains(scroll);
    // A view not yet built stays unbuilt on an empty list; the first list with auctions in it
    // builds it.
    if (auctions.empty()) {
        if (!selection)
            ShowEmpty(EmptyKey());
        if (built)
            scroll->Clear();
        return done();
    }
    if (built) {
        scroll->UpdateData<AuctionCard>(auctions, done);
        return;
    }
    const engine::Template& tile = scroll == wideGridScroll()      ? kWideCellTemplate
                                   : scroll == auctionGridScroll() ? kCellTemplate
                                                                   : kRowTemplate;
    FitGridOf(scroll);
    scroll->InitializeScroll<AuctionCard>(auctions, tile, done, false, true);
    // Each view passes through this branch once, so the refresh handler below is added a single
    // time and later fills take the update path above.
    m_builtViews.insert(scroll);
    scroll->onUpRefresh.Add(this, [this] { RefreshLoader(); });
}

void AuctionLoader::UpdateViewIcon()
{
    if (!auctionGridScroll() || !auctionVerticalScroll())
        return;
    // VisibleScroll reads this flag, so it is set before the view is picked. View index 0 is the
    // list, 1 the grid of three and 2 the wide grid of two.
    SetGridViewActive(ViewTypeIndex() != 0);
    DynamicScroll* shown = VisibleScroll();
    for (DynamicScroll* view : {auctionVerticalScroll(), auctionGridScroll(), wideGridScroll()}) {
        if (view)
            view->setVisible(view == shown);
    }
    // Before the reply is in there is nothing to fill with; PopulateAuctionCards will fill
    // whichever view is current then.
    if (m_auctionType != AuctionType::Browse || !m_isDataLoaded)
        return;
    RemoveExpiredAuctions();
    FitGridOf(shown);
    AuctionScrollSetup(shown, m_activeAuctionData->Details, false);
}

void AuctionLoader::FitGridOf(DynamicScroll* scroll)
{
    // The null test matters because both grids may be absent: a null scroll would otherwise equal
    // a missing grid and be laid out.
    if (scroll && scroll == auctionGridScroll())
        cardteam::FitGrid(scroll, kCellSize, 3);
    else if (scroll && scroll == wideGridScroll())
        cardteam::FitGrid(scroll, kWideCellSize, 2);
}

// Falls back step by step: the wide grid when chosen and present, then the ordinary grid, then the
// list. A scene without the list uses the grid in its place, and one with neither gives null,
// which callers have to expect.
DynamicScroll* AuctionLoader::VisibleScroll() const
{
    if (IsGridViewActive() && ViewTypeIndex() == 2 && wideGridScroll())
        return wideGridScroll();
    if (IsGridViewActive() && auctionGridScroll())
        return auctionGridScroll();
    return auctionVerticalScroll() ? auctionVerticalScroll() : auctionGridScroll();
}

// Asks at once and leaves the timer alone, so the next timed reload comes when it would have come
// anyway.
void AuctionLoader::RefreshLoader()
{
    ShowBusyOverlay(true);
    HideEmpty();
    // A list of given items asks for the same items again, not for the market's search.
    if (m_itemIdBody)
        return DoSearchAuctionsByItemIdsRPC(*m_itemIdBody);
    DoAuctionDataRPCCalls();
}

void AuctionLoader::OnClick_ShowFilter()
{
    cardteam::SwitchState(EStateKey::AuctionFilter, StateAdditionalData(cardteam::CurrentStateKey()));
}

void AuctionLoader::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (DynamicScroll* scroll = VisibleScroll())
        scroll->OnSwipeHandler(gestureData);
}

void AuctionLoader::ShowEmpty(const QString& key)
{
    if (emptyStateObject())
        emptyStateObject()->SetEmptyState(key);
}

void AuctionLoader::HideEmpty()
{
    if (emptyStateObject())
        emptyStateObject()->SetActive(false);
}

void AuctionLoader::ShowCount(int count)
{
    if (!filterBar())
        return;
    if (CountsItems())
        filterBar()->UpdateItemsCount(count);
    else
        filterBar()->ClearItemsCount();
}

// The text for a reply with no auctions at all, whatever state is chosen; an empty state filter
// picks its text in SortAuctionDataByState.
QString AuctionLoader::EmptyKey() const
{
    switch (m_auctionType) {
    case AuctionType::MyAuctions:
        return "L_myAuctionActiveEmptyMsg";
    case AuctionType::MyBids:
        return "L_myBidActiveEmptyMsg";
    case AuctionType::Browse:
        break;
    }
    return "L_genericScreenEmptyMsg";
}

} // namespace trelm
