#pragma once

#include "records/cardteam/Auctions.h"

#include <QStringList>

namespace engine {
class LineChart;
}

namespace trelm {

/// What the recent-sales tab shows of an item's past sales: a chart from the oldest sale to the newest, the same
/// sales listed newest first, and a summary of the newest.
struct RecentSales {
    struct Row {
        QString price;
        QString age;
    };

    /// Oldest first; the axis runs 0, 1, 2 along them.
    QList<double> chartPrices;
    QStringList chartLabels;
    /// Newest first.
    std::vector<Row> rows;
    /// The newest sale: its bid, and how long ago it ended ("2h").
    QString latestBid;
    QString passedTime;
    qint64 secondsAgo = 0;
    QString lowestPrice;

    /// Sales come with the negative of their age; none give an empty summary.
    static RecentSales Of(const std::vector<ActiveAuction>& sales);

    /// The price a sale went for: its buy-out, or its last bid when it had none.
    static double PriceOf(const ActiveAuction& sale);

    void Fill(engine::LineChart& chart) const;
};

} // namespace trelm
