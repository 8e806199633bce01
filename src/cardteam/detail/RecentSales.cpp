/*
 * Turns an item's ended auctions into display values. Of sorts one copy of the sales, walks it
 * backwards for the chart and forwards for the list, and Fill later copies the stored prices and
 * labels into a chart.
 */
#include "cardteam/detail/RecentSales.h"

#include "shell/utility/Utility.h"

#include "engine/core/Numbers.h"
#include "engine/widgets/LineChart.h"

#include <algorithm>

namespace trelm {

double RecentSales::PriceOf(const ActiveAuction& sale)
{
    return sale.BuyoutPrice > 0 ? sale.BuyoutPrice : sale.CurrentBid;
}

RecentSales RecentSales::Of(const std::vector<ActiveAuction>& sales)
{
    RecentSales result;
    if (sales.empty())
        return result;
    // Newest first; sales that ended together keep the order the server gave them.
    std::vector<ActiveAuction> ordered = sales;
    // SecondsRemaining is negative for a past sale, so descending order puts the newest first: -60
    // comes before -7200.
    std::ranges::stable_sort(ordered, std::greater<>(), &ActiveAuction::SecondsRemaining);

    for (auto sale = ordered.rbegin(); sale != ordered.rend(); ++sale) {
        // The label is the count before this price is appended, so the oldest sale gets "0".
        result.chartLabels.append(QString::number(result.chartPrices.size()));
        result.chartPrices.append(PriceOf(*sale));
    }
    for (const ActiveAuction& sale : ordered)
        result.rows.push_back(
            {engine::FormatN0(PriceOf(sale)), Utility::GetLargestTimeUnit(std::abs(sale.SecondsRemaining)) + " ago"});

    const ActiveAuction& newest = ordered.front();
    result.secondsAgo = std::abs(newest.SecondsRemaining);
    result.passedTime = Utility::GetLargestTimeUnit(result.secondsAgo);
    result.latestBid = engine::FormatN0(newest.CurrentBid);
    // Dereferencing the minimum needs at least one price, which the early return for an empty list
    // ensures.
    result.lowestPrice = engine::FormatN0(*std::ranges::min_element(result.chartPrices));
    return result;
}

void RecentSales::Fill(engine::LineChart& chart) const
{
    chart.ClearData();
    for (qsizetype i = 0; i < chartPrices.size(); ++i) {
        chart.AddXAxisLabel(chartLabels[i]);
        chart.AddData(chartPrices[i]);
    }
    chart.ShowTooltip("{c}");
    chart.Refresh();
}

} // namespace trelm
