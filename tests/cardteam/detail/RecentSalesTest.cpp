/*
 * Checks how RecentSales::Of turns ended auctions into two opposite orders, chart points from
 * oldest to newest and rows from newest to oldest, along with the summary texts, and how Fill
 * hands the points to a LineChart.
 */
#include "cardteam/detail/RecentSales.h"

#include "engine/widgets/LineChart.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

// A negative secondsRemaining tells how long ago the auction ended: -600 reads as "10m ago" and
// -7200 as "2h ago".
ActiveAuction Sale(qint64 secondsRemaining, double buyout, double bid, qint64 id = 0)
{
    return {.AuctionId = id, .BuyoutPrice = buyout, .CurrentBid = bid, .SecondsRemaining = secondsRemaining};
}

TEST(RecentSales, TheChartRunsOldestToNewestAndTheListNewestFirst)
{
    const RecentSales sales = RecentSales::Of({
        Sale(-7200, 9000, 8000),
        Sale(-3 * 86400, 0, 4500), // no buy-out: charted at its last bid
        Sale(-600, 12000, 11250),
    });
    EXPECT_EQ(sales.chartLabels, (QStringList{"0", "1", "2"}));
    EXPECT_EQ(sales.chartPrices, (QList<double>{4500, 9000, 12000}));
    ASSERT_EQ(sales.rows.size(), 3u);
    EXPECT_EQ(sales.rows[0].age, "10m ago");
    EXPECT_EQ(sales.rows[1].age, "2h ago");
    EXPECT_EQ(sales.rows[2].age, "3d ago");
    EXPECT_EQ(sales.rows[2].price, "4,500");
    // The sale that ended 600 seconds ago gives its bid here, not the 12,000 buy-out that the
    // chart shows for it.
    EXPECT_EQ(sales.latestBid, "11,250");
    EXPECT_EQ(sales.passedTime, "10m");
    EXPECT_EQ(sales.lowestPrice, "4,500");

    engine::LineChart chart;
    // Fill must replace the chart's points, not append: with this one kept, Values would hold
    // four.
    chart.AddData(1); // what an earlier card left
    sales.Fill(chart);
    EXPECT_EQ(chart.Values(), sales.chartPrices);
    EXPECT_EQ(chart.Labels(), sales.chartLabels);
    EXPECT_EQ(chart.TooltipText(), "12,000");
}

TEST(RecentSales, SalesThatEndedTogetherKeepTheServersOrder)
{
    // Sorted by time left, descending, the rows are 300, 100, 200, and the chart is exactly their
    // reverse.
    const RecentSales sales = RecentSales::Of({Sale(-60, 100, 0, 1), Sale(-60, 200, 0, 2), Sale(-30, 300, 0, 3)});
    // Descending, not ascending reversed: the tie stays 100 before 200.
    EXPECT_EQ(sales.rows[1].price, "100");
    EXPECT_EQ(sales.rows[2].price, "200");
    EXPECT_EQ(sales.chartPrices, (QList<double>{200, 100, 300}));
}

TEST(RecentSales, NoSalesGiveAnEmptySummary)
{
    const RecentSales sales = RecentSales::Of({});
    EXPECT_TRUE(sales.chartPrices.isEmpty());
    EXPECT_TRUE(sales.rows.empty());
    EXPECT_EQ(sales.lowestPrice, "");
}

} // namespace
} // namespace trelm
