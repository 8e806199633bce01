#include "support/qt/SceneFixture.h"

#include "engine/widgets/LineChart.h"

namespace {

class LineChartTest : public SceneFixture {
protected:
    LineChartTest() : SceneFixture(":/Trelm/Tests/engine/scene/", "chart")
    {
        chart = new engine::LineChart(&application->Canvas());
        chart->setObjectName("chart");
        chart->setSize({960, 600});
        chart->setPosition({60, 200});
        const auto style = [chart = chart] {
            const engine::Theme& theme = engine::Theme::Get();
            chart->setProperty("lineColor", theme.accent());
            chart->setProperty("gridColor", theme.divider());
            chart->setProperty("labelColor", theme.textMuted());
            chart->setProperty("tooltipColor", theme.gold());
            chart->setProperty("tooltipTextColor", theme.background());
            chart->setProperty("font", theme.caption());
        };
        style();
        QObject::connect(&engine::Theme::Get(), &engine::Theme::changed, chart, style);
    }

    void Fill(std::initializer_list<double> values)
    {
        int label = 0;
        for (const double value : values) {
            chart->AddXAxisLabel(QString::number(label++));
            chart->AddData(value);
        }
    }

    engine::LineChart* chart = nullptr;
};

TEST_F(LineChartTest, TheTooltipShowsTheChosenPointAsAWholeAmount)
{
    Fill({1500, 12000.5, 980});
    EXPECT_EQ(chart->TooltipText(), "980") << "the last point until one is chosen";
    chart->ShowTooltip("{c} coins");
    driver->Tap("chart"); // the middle of three points
    EXPECT_EQ(chart->ChosenIndex(), 1);
    EXPECT_EQ(chart->TooltipText(), "12,000 coins");
    ShotBoth("sales");
    EXPECT_EQ(chart->Values(), (QList<double>{1500, 12000.5, 980})) << "a colour switch keeps the data";

    chart->ClearData();
    EXPECT_EQ(chart->Count(), 0);
    EXPECT_EQ(chart->TooltipText(), "");
    EXPECT_TRUE(chart->Labels().isEmpty());
    driver->Tap("chart"); // nothing to choose, and nothing breaks
    chart->AddData(7);
    EXPECT_EQ(chart->ChosenIndex(), 0);
}

} // namespace
