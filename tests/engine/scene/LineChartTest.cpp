/*
 * Puts one line chart on the canvas and checks its tooltip, its choice of a point and the size it
 * is drawn at. The fixture creates and colours the chart, Fill gives it data, and the tests then
 * tap it through the driver and read the answers back from the chart itself. ClearData has to come
 * between two fills of the same chart, since Fill only appends.
 */
#include "support/qt/SceneFixture.h"

#include "engine/widgets/LineChart.h"

#include <QQuickWindow>

namespace {

class LineChartTest : public SceneFixture {
protected:
    LineChartTest() : SceneFixture(":/Trelm/Tests/engine/scene/", "chart")
    {
        chart = new engine::LineChart(&application->Canvas());
        chart->setObjectName("chart");
        chart->setSize({960, 600});
        chart->setPosition({60, 200});
        // Runs once now and again on each theme change, so the chart follows a switch between
        // colour schemes. The lambda holds its own copy of the pointer, and the chart is the
        // connection's context, so the connection ends with the chart although the theme lives on.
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

    // Labels count from 0 on each call: {10, 90, 10} gets "0", "1" and "2".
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
    // 12000.5 loses its half: a rounding up would read 12,001.
    EXPECT_EQ(chart->TooltipText(), "12,000 coins");
    ShotBoth("sales");
    EXPECT_EQ(chart->Values(), (QList<double>{1500, 12000.5, 980})) << "a colour switch keeps the data";

    chart->ClearData();
    EXPECT_EQ(chart->Count(), 0);
    EXPECT_EQ(chart->TooltipText(), "");
    EXPECT_TRUE(chart->Labels().isEmpty());
    driver->Tap("chart"); // nothing to choose, and nothing breaks
    // The earlier choice was index 1, which would now point past the single value.
    chart->AddData(7);
    EXPECT_EQ(chart->ChosenIndex(), 0);
}

TEST_F(LineChartTest, ItIsDrawnAtTheWindowsPixelsRatherThanAtCanvasUnits)
{
    Fill({1500, 12000.5, 980});
    driver->Settle();
    const double scale = application->Scale() * application->Window().effectiveDevicePixelRatio();
    // At a scale of 1 both ways of drawing would give the same texture size, and the checks below
    // would prove nothing.
    ASSERT_LT(scale, 1);
    // One pixel of tolerance leaves room for rounding to whole pixels: at a scale of 0.4, 960
    // units become 384 pixels.
    EXPECT_NEAR(chart->textureSize().width(), 960 * scale, 1);
    EXPECT_NEAR(chart->textureSize().height(), 600 * scale, 1);
}

TEST_F(LineChartTest, TheTooltipStandsClearOfTheLineInsideTheChart)
{
    struct Case {
        const char* name;
        std::initializer_list<double> values;
        bool isMiddleTapped; // else the last point, as before any tap
    };
    const Case cases[] = {
        {"falling into the last point at the edge",
         {50900, 52400, 56600, 62300, 61800, 57700, 55000, 55100, 51400},
         false},
        {"rising to the top", {100, 200, 400, 800}, false},
        {"a peak in the middle", {10, 90, 10}, true},
        {"a dip in the middle", {90, 10, 90}, true},
        {"one sale", {500}, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        chart->ClearData();
        Fill(item.values);
        chart->ShowTooltip("{c}");
        if (item.isMiddleTapped) {
            driver->Tap("chart");
            ASSERT_EQ(chart->ChosenIndex(), 1);
        }
        const QRectF box = chart->TooltipBox();
        EXPECT_TRUE(QRectF(0, 0, chart->width(), chart->height()).contains(box)) << "the box is inside the chart";
        // Along every segment, widened by the stroke.
        const QRectF clear = box.adjusted(-3, -3, 3, 3);
        for (int i = 0; i < chart->Count(); ++i) {
            const QPointF from = chart->PointPosition(i);
            // The last point is paired with itself, so a chart of one value still has its point
            // checked: with a count of 1, min(1, 0) gives index 0.
            const QPointF to = chart->PointPosition(std::min(i + 1, chart->Count() - 1));
            for (int step = 0; step <= 50; ++step)
                ASSERT_FALSE(clear.contains(from + (to - from) * step / 50.0))
                    << "the line runs under the box at " << i;
        }
    }
    ShotBoth("tooltip");
}

} // namespace
