/*
 * Pins down the small helpers of the utility namespace by tables of inputs and expected results:
 * localized texts, web addresses, durations, versions, colours and rounding. Most cases sit on the
 * edge where a result changes. The helpers are called directly, without an application; the text
 * test fills a shared cache by hand and empties it again.
 */
#include "shell/utility/Utility.h"
#include "app/utility/Version.h"
#include "shell/utility/ConstantData.h"

#include "engine/theme/Theme.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "records/RecordUtility.h"

#include <gtest/gtest.h>

namespace {

using namespace trelm::Utility;

TEST(UtilityTest, AMissingTextShowsItsKeyUnformatted)
{
    // The cache is shared by the whole process, so the test puts in the one entry it needs and
    // clears it at the end, lest later tests find it.
    localizedTextCache = {{"L_BID", "Bid {0} coins on {1}"}};
    EXPECT_EQ(GetLocalizedText("L_BID", 250, "Rook Talley"), "Bid 250 coins on Rook Talley");
    EXPECT_EQ(GetLocalizedText("L_MISSING", 250), "L_MISSING");
    EXPECT_EQ(GetLocalizedText("L_MISSING"), "L_MISSING");
    localizedTextCache.clear();
}

TEST(UtilityTest, WebAddresses)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"leagues.example.org/export?week=3", "https://leagues.example.org/export?week=3", true},
        {"http://www.example.net", "http://www.example.net", true},
        {"HTTPS://example.net", "https://HTTPS://example.net", false}, // the scheme test respects letter case
        {"localhost", "https://localhost", false},
    };
    for (const auto& [url, valid, accepted] : cases) {
        EXPECT_EQ(GetValidUrl(url), valid) << url;
        EXPECT_EQ(IsValidUrl(url), accepted) << url;
    }
}

TEST(UtilityTest, TimeTexts)
{
    // Pairs on either side of a unit's limit: the largest whole unit is shown and the rest
    // dropped, so 172799 seconds, one short of two days, read 1d. A negative time reads 0s.
    const std::pair<qint64, const char*> cases[] = {{-1, "0s"},   {59, "59s"},    {60, "1m"},    {3599, "59m"},
                                                    {3600, "1h"}, {86399, "23h"}, {86400, "1d"}, {172799, "1d"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GetLargestTimeUnit(seconds), text) << seconds;
}

TEST(UtilityTest, TimeLeftIsColouredByHowShortItIs)
{
    // Red starts just below ten minutes: 600 is still yellow, 599 is red. Unlike the single-unit
    // text above, a negative time keeps its sign here.
    const std::tuple<qint64, const char*, QColor> cases[] = {
        {3600, "1h", QColor(0x00, 0xff, 0x75)},    {600, "10m", QColor(0xff, 0xcc, 0x00)},
        {599, "9m 59s", QColor(0xee, 0x06, 0x06)}, {42, "42s", QColor(0xee, 0x06, 0x06)},
        {-5, "-5s", QColor(0xee, 0x06, 0x06)},
    };
    engine::Label label;
    engine::Picture picture;
    for (const auto& [seconds, text, colour] : cases) {
        FormatTextComponentForTimeString(&picture, &label, seconds);
        EXPECT_EQ(label.text(), text) << seconds;
        EXPECT_EQ(label.color(), colour) << seconds;
        EXPECT_EQ(picture.Tint(), colour) << seconds;
    }
    // On a light ground the label reads in a deeper tone of the same colour, and its icon wears that tone too.
    label.SetLegibleOn(Qt::white);
    FormatTextComponentForTimeString(&picture, &label, 600);
    EXPECT_GE(engine::theme::Contrast(label.color(), Qt::white), 4.5);
    // Hue runs from 0 to 1, so the tolerance of 0.02 is about seven degrees: the tone may darken
    // but must stay yellow.
    EXPECT_NEAR(label.color().hueF(), QColor(0xff, 0xcc, 0x00).hueF(), 0.02);
    EXPECT_EQ(picture.Tint(), label.color());
}

TEST(UtilityTest, VersionsCompareFieldByField)
{
    // Fields compare as numbers, so 1.10 is above 1.9. A missing field counts as zero, which makes
    // 1.2 equal to 1.2.0, and so does one that is no number, which makes a.b equal to 0.0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"26.3.34", "26.3.34.0", 0}, {"26.3.34", "26.3.34.1", -1}, {"a.b", "0.0", 0},
        {"1.10", "1.9", 1},          {"1.2", "1.2.0", 0},          {"2", "10", -1},
    };
    for (const auto& [first, second, order] : cases) {
        EXPECT_EQ(CompareVersionStrings(first, second), order) << first << " " << second;
        EXPECT_EQ(IsVersionLess(first, second), order < 0);
    }
    EXPECT_EQ(trelm::Version::GetFullVersion(), "26.3.34.46e451e.dist");
    EXPECT_EQ(trelm::Version::GetShortVersion(), "26.3.34");
}

TEST(UtilityTest, SmallTexts)
{
    // Eight digits carry the alpha last. Qt's own reading puts it first and would take the same
    // text as a nearly opaque blue.
    EXPECT_EQ(GetColorFromHex("#ee0606ff"), QColor(0xee, 0x06, 0x06));
    EXPECT_EQ(GetColorFromHex("66ff00"), QColor(0x66, 0xff, 0x00));
    EXPECT_EQ(GetColorFromHex("#zz"), QColor(Qt::white));
    // For a CSV cell the whole text is wrapped in quotes and each quote inside it is doubled.
    EXPECT_EQ(MakeJsonReadyForCSV(R"({"name":"Ives"})"), R"("{""name"":""Ives""}")");
    EXPECT_EQ(GetSingleLineStackTrace("at One\r\nat Two\nat Three\r"), "at One | at Two | at Three");
    EXPECT_EQ(GetSingleLineStackTrace(), "No stack trace available");
    // A half goes to the even neighbour: 2.5 becomes 2, and 1.25, which a double holds exactly,
    // becomes 1.2.
    EXPECT_DOUBLE_EQ(RoundToDecimal(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(RoundToDecimal(1.25, 1), 1.2);
    // The count is in microseconds but moves in whole milliseconds, so its last three digits are
    // zero.
    EXPECT_EQ(EpochMicrosecondsNow() % 1000, 0);
    using trelm::ConstantData::SortOrdering;
    // Names match without regard to letter case, and an unknown name gives the second argument
    // back.
    EXPECT_EQ(GetEnumFromStringValue("asc", SortOrdering::DSC), SortOrdering::ASC);
    EXPECT_EQ(GetEnumFromStringValue("Sideways", SortOrdering::DSC), SortOrdering::DSC);
}

} // namespace
