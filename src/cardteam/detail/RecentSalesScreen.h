#pragma once

#include "cardteam/detail/RecentSales.h"

#include "ui/buttons/NimbButtonHandler.h"

#include "engine/scene/Component.h"
#include "engine/widgets/LineChart.h"

#include <QVariantList>

namespace trelm {

/// The item's recent sales, as a chart of their prices or as a list, with a summary: when it last sold and for how
/// much, the lowest recent price, the median auction price and how many auctions run now. One chart serves both
/// colour modes, so a switch keeps what it shows.
class RecentSalesScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::LineChart, recentSalesGraph)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, graphViewButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, listViewButton)
    /// Newest first: "price" and "age".
    SCENE_STATE(QVariantList, rows, SetRows)
    SCENE_STATE(QString, lastSoldAtText, SetLastSoldAtText)
    SCENE_STATE(QString, latestBid, SetLatestBid)
    SCENE_STATE(QString, lowestBuyNowPriceText, SetLowestBuyNowPriceText)
    /// Empty when the item has no median: the view shows its no-median look.
    SCENE_STATE(QString, medianPriceText, SetMedianPriceText)
    SCENE_STATE(QString, activeAuctionText, SetActiveAuctionText)
    SCENE_STATE(bool, isListView, SetIsListView, false)

public:
    using Component::Component;

    /// Fades the chart in at every visit; fills once per shown card, and not from an empty list.
    void InitRecentSalesScreen(const std::vector<ActiveAuction>& recentAuctions, const AuctionDetail& auctionDetail,
                               int activeAuctionsCount);
    void OnExitScreen();
    void OnClick_SwitchToListView() { SetIsListView(true); }
    void OnClick_SwitchToGraphView() { SetIsListView(false); }
    bool isInitialized() const { return m_isInitialized; }

protected:
    void Start() override;

private:
    bool m_isInitialized = false;
};

} // namespace trelm
