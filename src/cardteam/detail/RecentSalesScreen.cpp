/*
 * Shows one card's recent sales. The first InitRecentSalesScreen call that has sales fills the
 * chart, the rows and the summary; later calls just replay the fade until OnExitScreen empties the
 * tab and lets the next card fill it.
 */
#include "cardteam/detail/RecentSalesScreen.h"

#include "shell/utility/Utility.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"

#include <QDateTime>

namespace trelm {

void RecentSalesScreen::Start()
{
    if (listViewButton())
        listViewButton()->AddClickListener(this, [this] { OnClick_SwitchToListView(); });
    if (graphViewButton())
        graphViewButton()->AddClickListener(this, [this] { OnClick_SwitchToGraphView(); });
}

void RecentSalesScreen::InitRecentSalesScreen(const std::vector<ActiveAuction>& recentAuctions,
                                              const AuctionDetail& auctionDetail, int activeAuctionsCount)
{
    recentSalesGraph()->PlayFadeIn();
    if (m_isInitialized || recentAuctions.empty())
        return;
    // Set only once there are sales, so an empty first reply leaves the tab open to a later fill.
    m_isInitialized = true;

    const RecentSales sales = RecentSales::Of(recentAuctions);
    sales.Fill(*recentSalesGraph());
    QVariantList rows;
    for (const RecentSales::Row& row : sales.rows)
        rows.append(QVariantMap{{"price", row.price}, {"age", row.age}});
    SetRows(rows);

    // Counts back from the present in local time: at 15:00 a sale 7200 seconds old reads "01:00
    // PM".
    const QDateTime soldAt = engine::clock::UtcNow().toLocalTime().addSecs(-sales.secondsAgo);
    SetLastSoldAtText(Utility::GetLocalizedText("L_last_sold", soldAt.toString("hh:mm AP"), sales.passedTime));
    SetLatestBid(sales.latestBid);
    SetLowestBuyNowPriceText(sales.lowestPrice);
    SetMedianPriceText(auctionDetail.MedianAuctionPrice != 0 ? engine::FormatN0(auctionDetail.MedianAuctionPrice)
                                                             : QString());
    SetActiveAuctionText(QString::number(activeAuctionsCount));
    OnClick_SwitchToGraphView();
}

void RecentSalesScreen::OnExitScreen()
{
    recentSalesGraph()->ClearData();
    SetRows({});
    OnClick_SwitchToGraphView();
    // Without this reset the next card would return early and show no sales.
    m_isInitialized = false;
}

} // namespace trelm
