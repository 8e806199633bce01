/*
 * Asks for the cards that fit a set position in one request, sorts them locally and opens a
 * confirming popup for the one tapped. Entering the view empties the grid, restores the default
 * sort on a new entry and sends the request; the reply becomes the deck that later sorts reorder
 * in place and draw again. A generation number, raised by each request, ties replies and delayed
 * redraws to the deck they belong to. The deck pointer starts on an empty record and is only ever
 * replaced by a non-null one, so sorting can dereference it without a check.
 */
#include "SetsBinderView.h"
#include "cardteam/auctions/PlaceBidPopupData.h"

#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardGrids.h"
#include "cardteam/sets/SetsLoader.h"
#include "cardteam/shell/CardTeamRequest.h"
#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <algorithm>

namespace trelm {
namespace {

const engine::Template kCardTemplate(":/Trelm/CardTeam/sets/SetsBinderCardView.qml");
/// The card tile is drawn for this cell.
constexpr QSizeF kCardCellSize(300, 420);

/// The key of each binder sort type, as a number or a text.
std::variant<double, QString> SortKey(int sortType, const PlayerCard& card)
{
    // Card data may be absent. Sorting by last name then uses an empty text, so such cards gather
    // at one end of the list.
    const PlayerSkills* skills = card.CardData.Value ? &*card.CardData.Value : nullptr;
    switch (sortType) {
    case 0:
        return double(card.OverallRating());
    case 1:
        return double(card.AcquisitionTimestamp);
    case 2:
        return skills ? skills->Lastname : QString();
    case 3:
        return double(card.Tier);
    case 4:
        return card.DiscardValue;
    default:
        return 0.0;
    }
}

/// Names collate as the market's A-Z does; numbers compare as numbers.
bool KeyLess(const std::variant<double, QString>& left, const std::variant<double, QString>& right)
{
    const auto* leftText = std::get_if<QString>(&left);
    const auto* rightText = std::get_if<QString>(&right);
    if (leftText && rightText)
        return QString::localeAwareCompare(*leftText, *rightText) < 0;
    // Both keys come from the same sort type and so hold the same alternative. With mixed
    // alternatives, std::variant would order by the alternative's index before looking at the
    // values.
    return left < right;
}

} // namespace

void SetsBinderCard::UpdateTuple(const std::shared_ptr<PlayerCard>& data, int index)
{
    if (!data)
        return;
    // The click handler reads this member when it fires, so a tile filled again with another card
    // offers the current one, although its listener was added only once.
    m_playerCard = data;
    card()->UpdateTuple(data, index);
    // The exchange returns the old flag, so only the first fill adds the listener. One added on
    // every fill would open several popups for a single tap.
    if (!std::exchange(m_isBound, true))
        cardButton()->AddClickListener(this, [this] { OnClick_UICard(); });
}

void SetsBinderCard::OnClick_UICard()
{
    if (!m_playerCard)
        return;
    if (!m_playerCard->IsTradeable) {
        cardteam::ShowPopup("L_unavailable_CTA", "L_Item_not_eligible_for_set", "L_ok_CTA", {});
        return;
    }
    // The bid window, which over this view confirms the addition.
    auto request = std::make_shared<PlaceBidPopupData>();
    request->popupTitle = "L_add_to_set_CTA";
    request->descriptionText = "L_Add_Card_Binder_Desc";
    request->cardDetails = m_playerCard;
    cardteam::OpenPopup(request);
}

void SetsBinderView::OnEnterBinder(const StateAdditionalData& data, bool isEnterState)
{
    if (auctionGridScroll())
        auctionGridScroll()->Clear();
    if (emptyStateObject())
        emptyStateObject()->SetActive(false);
    if (filterBar())
        filterBar()->ClearItemsCount();
    // Coming back to the view keeps the sort the player chose; only a new entry resets it. This
    // has to precede the icon update below, which reads the index.
    if (isEnterState) {
        SetSortTypeIndex(defaultSortTypeIndex());
        SetSortOrderIndex(defaultSortOrderIndex());
    }
    if (filterBar()) {
        filterBar()->UpdateViewIcon(ViewTypeIndex());
        filterBar()->UpdateSortOrderIcon(SortOrderIndex());
        filterBar()->Init(this);
    }
    if (const auto body = data.As<GetBinderPage_RestrictItemIds_PostBody>())
        RefreshScreen(*body);
    else
        ShowEmpty("L_genericScreenEmptyMsg");
}

void SetsBinderView::RefreshScreen(const GetBinderPage_RestrictItemIds_PostBody& body)
{
    ShowBusyOverlay(true);
    cardteam::FitGrid(auctionGridScroll(), kCardCellSize);
    const quint64 generation = ++m_generation;
    // An empty record stands in while the request runs, so a sort chosen before the reply finds no
    // cards and returns instead of drawing the previous ones.
    m_binderData = std::make_shared<BinderData>();
    cardteam::Post<BinderData>(
        this, NetworkConfig::NetworkAPIs::getBinderPage, body,
        [this, generation](std::shared_ptr<BinderData> data) {
            if (generation == m_generation)
                FetchedRestrictedItemIds(data);
        },
        [this, generation](const NetworkError& error) {
            // A request that a newer one has replaced fails silently and leaves the overlay up for
            // the newer one to lower.
            if (generation != m_generation)
                return;
            engine::log::Warning("Error fetching BinderData with restricted item IDs: {0}",
                                 error.ErrorMessage.value_or(QString()));
            ShowEmpty("L_ServerErrorEmptyMsg");
            ShowBusyOverlay(false);
            cardteam::ShowServerError(error);
        });
}

void SetsBinderView::FetchedRestrictedItemIds(const std::shared_ptr<BinderData>& data)
{
    // A reply that arrives normally can still carry an error message. It is shown, and handling
    // goes on, so any cards that came with it are still listed.
    if (data && data->ResponseData.uiErrorCode == 1 && !data->ResponseData.message.isEmpty())
        cardteam::ShowServerError({data->ResponseData.message, {}, 200, NetworkConfig::NetworkAPIs::getBinderPage});
    if (!data || data->Deck.empty()) {
        engine::log::Warning("Failed to parse BinderData or missing fields.");
        ShowBusyOverlay(false);
        ShowEmpty("L_genericScreenEmptyMsg");
        return;
    }
    m_binderData = data;
    SetFetchedDataCount(int(data->Deck.size()));
    if (filterBar())
        filterBar()->UpdateItemsCount(FetchedDataCount());
    SortBinderData(false);
}

void SetsBinderView::SortBinderData(bool showDummyLoadingScreen)
{
    auto& deck = m_binderData->Deck;
    if (deck.empty())
        return;
    if (showDummyLoadingScreen) {
        ShowBusyOverlay(true);
        if (auctionGridScroll())
            auctionGridScroll()->Clear();
    }
    const int sortType = SortTypeIndex();
    const bool ascending = SortOrderIndex() == 1;
    // Any other sort type leaves the deck in its present order.
    if (sortType >= 0 && sortType <= 4) {
        std::ranges::stable_sort(deck, [&](const std::shared_ptr<PlayerCard>& a, const std::shared_ptr<PlayerCard>& b) {
            const auto keyA = SortKey(sortType, *a);
            const auto keyB = SortKey(sortType, *b);
            // Descending order swaps the arguments instead of reversing the result, which keeps
            // equal keys in their existing order. Ratings A 85, B 90, C 85 become A, C, B
            // ascending and B, A, C descending.
            return ascending ? KeyLess(keyA, keyB) : KeyLess(keyB, keyA);
        });
    }
    const auto show = [this] {
        // Without a grid no callback would come to lower the overlay, so it is lowered here.
        if (!auctionGridScroll())
            return ShowBusyOverlay(false);
        auctionGridScroll()->InitializeScroll<SetsBinderCard>(m_binderData->Deck, kCardTemplate,
                                                              Guarded([] { ShowBusyOverlay(false); }));
    };
    if (!showDummyLoadingScreen)
        return show();
    // Each sort chosen waits on its own, and each wait shows the order as it stands when it ends; a wait that
    // outlives its cards (the view asked again meanwhile) does nothing.
    engine::After(this, 2, [this, show, generation = m_generation] {
        if (generation == m_generation)
            show();
    });
}

void SetsBinderView::OnSwipeHandler(const SwipeGestureData& gesture)
{
    if (auctionGridScroll())
        auctionGridScroll()->OnSwipeHandler(gesture);
}

void SetsBinderView::ShowEmpty(const QString& key)
{
    if (emptyStateObject())
        emptyStateObject()->SetEmptyState(key);
}

} // namespace trelm
