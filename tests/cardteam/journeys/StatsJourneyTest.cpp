#include "cardteam/journeys/AuctionJourney.h"

#include <QRegularExpression>

namespace {

/// A card's statistics tab in the whole app, as a player reads it.
class StatsJourney : public AuctionJourney {
protected:
    void OpenStats()
    {
        OpenFirstBinderCard();
        // The tab strip scrolls; the statistics are its last tab.
        for (int swipe = 0; swipe < 3 && !app->Shows("statsTab"); ++swipe) {
            app->Drag("detailTabScroll", -500, 0);
            app->Wait(1);
        }
        app->Tap("statsTab");
        app->Wait(1);
    }

    /// The values of the rows in sight.
    QStringList ShownValues() const
    {
        QStringList values;
        for (int row = 1; QQuickItem* label = app->Find(QString("statValue[%1]").arg(row)); ++row)
            values << label->property("text").toString();
        return values;
    }
};

TEST_F(StatsJourney, StatisticsReadAsPlainNumbersAndTheChoicesAreNamedEvenWithNone)
{
    OpenStats();
    app->Expect("statValue");
    const QStringList values = ShownValues();
    ASSERT_FALSE(values.isEmpty());
    // At most two decimals and no grouping of thousands.
    static const QRegularExpression plain("^-?\\d+(\\.\\d{1,2})?$");
    for (const QString& value : values)
        EXPECT_TRUE(plain.match(value).hasMatch()) << value.toStdString();
    EXPECT_TRUE(app->Shows("\"All\""));
    EXPECT_TRUE(app->Shows("\"All Time\""));
    ShotBoth("card-detail-stats");

    // A card that the statistics service knows nothing of still says what each choice is set to.
    server.Fault("Mobile_GetStatsServiceStatData", "norecord");
    app->Back();
    app->Expect("binderGrid");
    app->Wait(1);
    OpenStats();
    app->Expect("\"No statistics for this choice\"");
    EXPECT_TRUE(ShownValues().isEmpty());
    EXPECT_TRUE(app->Shows("\"All\""));
    EXPECT_TRUE(app->Shows("\"All Time\""));
    ShotBoth("card-detail-no-stats");
}

} // namespace
