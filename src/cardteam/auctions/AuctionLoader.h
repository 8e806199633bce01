#pragma once

#include "cardteam/filters/FilterContainer.h"
#include "cardteam/list/BaseLoaderScreen.h"

#include "gateway/protocol/NetworkError.h"
#include "records/cardteam/Auctions.h"
#include "shell/EStateKey.h"

#include "engine/core/Routine.h"

#include <set>

namespace trelm {

class AuctionFilterBar;
struct SwipeGestureData;

/// One list of the auction house: the market's search, the player's own auctions or the auctions they have bid on.
/// It asks the gateway as it opens and every ten minutes while it shows, then sorts, filters and drops ended
/// auctions on the phone; there is no paging.
class AuctionLoader : public trelm::BaseLoaderScreen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(trelm::AuctionFilterBar, auctionFilterBar)
    /// The grid of view type 2, two to a row; view type 1 has the base's grid, three to a row.
    SCENE_OPTIONAL_REF(trelm::DynamicScroll, wideGridScroll)

public:
    /// Seconds between the timed reloads, and before the first.
    static constexpr double kRefreshSeconds = 600;
    static constexpr double kFirstRequestSeconds = 0.2;

    using BaseLoaderScreen::BaseLoaderScreen;

    /// A fresh start in that kind: no filters, the kind's sort, ascending, the list view. An item-id body in the
    /// payload lists just those items, once.
    void OnEnterAuction(AuctionType type, const StateAdditionalData& data);
    void ResetScreen(AuctionType type);
    /// Shows the overlay and, with `callRpc`, reloads a moment later and then every ten minutes; a second call
    /// replaces the timed reload of the first.
    void Initialize(bool callRpc);
    void DoAuctionDataRPCCalls();
    void DoSearchAuctionsByItemIdsRPC(const SearchAuctionsItemId_PostBody& body);
    /// Lists just the auctions of those items, once, keeping the sort and view; no ids show the empty panel.
    void SearchItemIds(const SearchAuctionsItemId_PostBody& body);

    /// Browse: drops the ended auctions, then orders the rest, ascending for `ASC` and descending otherwise.
    void SortAuctionData(int sortType, int ordering, bool showLoading);
    /// The player's lists: all, the running ones or the ended ones of the last reply.
    void SortAuctionDataByState(int state);
    void RemoveExpiredAuctions();
    void OnSwipeHandler(const SwipeGestureData& gestureData);

    static QString MyAuctionEmptyStringByFilter(int state);
    static QString BidsEmptyStringByFilter(int state);

    AuctionType auctionType() const { return m_auctionType; }
    FilterContainer& filterContainer() { return m_filterContainer; }
    const AuctionData& activeAuctionData() const { return *m_activeAuctionData; }
    /// The auctions on screen, in order.
    const std::vector<std::shared_ptr<AuctionDetail>>& ShownAuctions() const { return m_shown; }
    bool IsItemIdMode() const { return m_itemIdBody.has_value(); }

protected:
    void OnDisable() override;
    void OnClick_ShowFilter() override;
    void UpdateViewIcon() override;
    void RefreshLoader() override;

private:
    void PopulateAuctionCards(const std::shared_ptr<AuctionData>& data);
    void ServerError(const NetworkError& error);
    void Send(NetworkConfig::NetworkAPIs api, const RequestBody& body);
    /// Fills the view with the auctions; `selection` marks a state filter's choice, whose own empty text shows.
    void AuctionScrollSetup(DynamicScroll* scroll, const std::vector<std::shared_ptr<AuctionDetail>>& auctions,
                            bool selection);
    DynamicScroll* VisibleScroll() const;
    /// Lays a grid view out for its tile: three cells to a row, or two for the wide tile; a list is left alone.
    void FitGridOf(DynamicScroll* scroll);
    void ShowEmpty(const QString& key);
    void HideEmpty();
    void ShowCount(int count);
    QString EmptyKey() const;
    bool CountsItems() const { return IsItemIdMode() || m_auctionType != AuctionType::Browse; }

    AuctionType m_auctionType = AuctionType::Browse;
    FilterContainer m_filterContainer;
    std::shared_ptr<AuctionData> m_activeAuctionData = std::make_shared<AuctionData>();
    std::vector<std::shared_ptr<AuctionDetail>> m_shown;
    std::optional<SearchAuctionsItemId_PostBody> m_itemIdBody;
    /// The views built once; later fills only rebind their tiles.
    std::set<const DynamicScroll*> m_builtViews;
    bool m_isDataLoaded = false;
    /// Counts the entries and reloads, so that a reply to a request sent before one is dropped.
    quint64 m_generation = 0;
    engine::RoutineHandle m_refresh;
};

} // namespace trelm
