#include "engine/theme/Theme.h"
#include "engine/widgets/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& first, const QColor& second)
{
    const double one = Luminance(first);
    const double other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

class ThemeTest : public testing::TestWithParam<bool> {
protected:
    ThemeTest() { theme.SetDark(GetParam()); }
    ~ThemeTest() override { theme.SetDark(true); }

    engine::Theme& theme = engine::Theme::Get();
};

// Every colour that text is drawn in, on every place that text is drawn on.
TEST_P(ThemeTest, TextReadsOnThePageAndOnEverySurface)
{
    const std::pair<const char*, QColor> inks[] = {
        {"text", theme.text()},     {"textMuted", theme.textMuted()}, {"accent", theme.accent()},
        {"gold", theme.gold()},     {"success", theme.success()},     {"warning", theme.warning()},
        {"danger", theme.danger()},
    };
    const std::pair<const char*, QColor> grounds[] = {
        {"background", theme.background()},
        {"surface", theme.surface()},
        {"surfaceRaised", theme.surfaceRaised()},
        {"surfacePressed", theme.surfacePressed()},
    };
    for (const auto& [inkName, ink] : inks)
        for (const auto& [groundName, ground] : grounds)
            EXPECT_GE(Contrast(ink, ground), 4.5) << inkName << " on " << groundName;
    EXPECT_GE(Contrast(theme.onAccent(), theme.accent()), 4.5);
    EXPECT_GE(Contrast(theme.onAccent(), theme.accentPressed()), 4.5);
}

// A card or a sheet stands apart from the page, by its shade or by its outline.
TEST_P(ThemeTest, SurfacesStandApartFromThePage)
{
    for (const auto& surface : {theme.surface(), theme.surfaceRaised()})
        EXPECT_GE(std::max(Contrast(surface, theme.background()), Contrast(theme.outline(), surface)), 1.4);
}

// The countdown's colours are bright, chosen for dark cards; a label told its ground shows them so that they read
// there, and keeps one that reads already.
TEST_P(ThemeTest, ALabelToldItsGroundKeepsCodeGivenColoursReadable)
{
    engine::Label label;
    label.SetLegibleOn(theme.surfaceRaised());
    for (const char* given : {"#ee0606", "#FFCC00", "#00FF75"}) {
        label.setColor(QColor(given));
        EXPECT_GE(Contrast(label.color(), theme.surfaceRaised()), 4.5) << given;
        EXPECT_EQ(label.color().hue(), QColor(given).hue()) << given;
    }
    label.setColor(theme.text());
    EXPECT_EQ(label.color(), theme.text());

    // A new ground works from the colour given, not from the one last shown.
    label.setColor(QColor("#ee0606"));
    label.SetLegibleOn(QColor(Qt::black));
    EXPECT_EQ(label.color(), QColor("#ee0606"));
}

INSTANTIATE_TEST_SUITE_P(Schemes, ThemeTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
