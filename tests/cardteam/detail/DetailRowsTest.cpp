/*
 * Tests the functions that turn card records into the detail's texts and rows: number formats,
 * comparison marks, the matching of statistics and the lookup of ratings. The records are built by
 * hand, with no scene or sandbox, so each expected value can be worked out from the lines above
 * it.
 */
#include "cardteam/detail/DetailRows.h"
#include "cardteam/detail/CardAttributes.h"
#include "records/cardteam/PlayerCard.h"
#include "records/cardteam/StaticInfo.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

// The value is in hundredths, so 250 stands for 2.5. The same text serves as name and display
// name, and ValueTimesHundred2 is left alone for CopyBaseStatistics to fill.
PlayerStat Stat(const char* name, ModeDimension mode, UserDimension user, int value)
{
    PlayerStat stat;
    stat.Name = name;
    stat.DisplayName = name;
    stat.DimensionsMapWrapper.DimensionsMap = {mode, user};
    stat.ValueTimesHundred = value;
    return stat;
}

TEST(DetailRows, StatisticsShowAtMostTwoDecimalsAndHeightsInFeetAndInches)
{
    // Zeros at the end go, but one between the point and a digit stays: 1205 is 12.05. -40 needs
    // care with its sign, as whole division by 100 gives 0 and loses the minus. The long values
    // have more digits than a float can hold, so they must come out exact and without an exponent.
    const std::pair<int, const char*> values[] = {{250, "2.5"},
                                                  {200, "2"},
                                                  {0, "0"},
                                                  {1205, "12.05"},
                                                  {1234, "12.34"},
                                                  {-750, "-7.5"},
                                                  {1158400, "11584"},
                                                  {123456789, "1234567.89"},
                                                  {-40, "-0.4"},
                                                  {-123450, "-1234.5"},
                                                  {-214748364, "-2147483.64"}};
    for (const auto& value : values)
        EXPECT_EQ(GetStatsValueText(value.first), value.second) << value.first;
    // 74 is 6 times 12 and 2 over.
    EXPECT_EQ(ToFeetInches(74), "6' 2\"");
    EXPECT_EQ(ToFeetInches(71.5), "6' 0\"") << "a half goes to the even inch";
    // Rounding comes before the split: 83.6 becomes 84, which is 7 times 12. Split first, it would
    // leave 11.6 inches over six feet and show 6' 12".
    EXPECT_EQ(ToFeetInches(83.6), "7' 0\"") << "twelve inches carry into the next foot";
}

TEST(DetailRows, DifferencesAndComparisonsMarkOnlyWhatDiffers)
{
    struct Case {
        int value, comparison;
        const char *shown, *mark, *compareMark;
    };
    // The shown difference has no sign, so 85 against 88 gives 3 and only the mark tells the
    // direction. For equal values the two functions part: Difference leaves the mark empty,
    // CompareStat says "equal".
    const Case cases[] = {{91, 88, "3", "up", "up"}, {85, 88, "3", "down", "down"}, {88, 88, "0", "", "equal"}};
    for (const Case& each : cases) {
        const QVariantMap difference = DetailRows::Difference("Speed", each.value, each.comparison);
        EXPECT_EQ(difference["value"].toString(), each.shown);
        EXPECT_EQ(difference["mark"].toString(), each.mark);
        // CompareStat takes hundredths where Difference takes plain ratings, hence the factor.
        EXPECT_EQ(DetailRows::CompareStat("Yards", each.value * 100, each.comparison * 100)["mark"].toString(),
                  each.compareMark);
    }
}

TEST(DetailRows, BaseStatisticsMatchByNameAndBothDimensions)
{
    PlayerStatsList base;
    base.PlayerStatList = {Stat("yards", ModeDimension::vsCPU, UserDimension::AllTime, 1000),
                           Stat("yards", ModeDimension::All, UserDimension::AllTime, 3000),
                           Stat("yards", ModeDimension::All, UserDimension::Current, 500)};
    PlayerStatsList compare;
    compare.PlayerStatList = {Stat("yards", ModeDimension::All, UserDimension::AllTime, 2000),
                              Stat("yards", ModeDimension::All, UserDimension::Current, 100),
                              Stat("touchdowns", ModeDimension::All, UserDimension::AllTime, 700)};
    compare.PlayerStatList[2].ValueTimesHundred2 = 999; // left by an earlier base card
    // Each compare entry gets the base value of the same name, mode and user in
    // ValueTimesHundred2: 3000 for All and AllTime, 500 for All and Current. An entry without a
    // match must be set to 0, or it would keep the 999.
    CopyBaseStatistics(base, compare);
    EXPECT_EQ(compare.PlayerStatList[0].ValueTimesHundred2, 3000) << "not the first 'yards', of another mode";
    EXPECT_EQ(compare.PlayerStatList[1].ValueTimesHundred2, 500);
    EXPECT_EQ(compare.PlayerStatList[2].ValueTimesHundred2, 0) << "the base card has none";

    // The key is the pair of mode and user, not the name: three entries all called "yards" fall
    // into three groups of one.
    const StatsGroups groups = MapByTupleKey(base);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.at({ModeDimension::All, UserDimension::Current}).front().ValueTimesHundred, 500);
}

TEST(DetailRows, KeyRatingsFollowThePositionsPlaceInTheListAndNoneBeyondIt)
{
    StaticInfo info;
    // Two entries, so only positions 0 and 1 have a place in the list. The name map goes one
    // further, which lets the test tell a position that has a name but no ratings from one that
    // has neither.
    info.PositionKeyAttributes = {{"QB", {PlayerAttribute::ATTRIBUTE_THROWPOWER}},
                                  {"HB", {PlayerAttribute::ATTRIBUTE_SPEED, PlayerAttribute::ATTRIBUTE_CARRYING}}};
    info.PositionNameMap = {{0, "QB"}, {1, "HB"}, {2, "FB"}};
    info.AttributeShortNames = {{PlayerAttribute::ATTRIBUTE_SPEED, "SPD"}};
    PlayerCard card;
    card.CardData.Value = std::make_shared<PlayerSkills>();
    card.CardData.Value->Position = 1;
    card.CardData.Value->Speed = 93;
    card.CardData.Value->Carrying = 71;

    // Position 1 takes the second entry, Speed and Carrying, and the values keep that order.
    const auto values = KeyAttributeValuesOf(card, &info);
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 2u);
    EXPECT_EQ((*values)[0].name, "SPD");
    EXPECT_EQ((*values)[0].value, 93);
    EXPECT_EQ((*values)[1].name, "Carrying") << "no short name: the skills field's";
    EXPECT_EQ((*values)[1].value, 71);

    card.CardData.Value->Position = 2; // named, but beyond the list
    EXPECT_FALSE(KeyAttributesOf(card, &info));
    card.CardData.Value->Position = 7; // not even named
    EXPECT_FALSE(KeyAttributesOf(card, &info));
    // Without skills there is no position to read, so this has to be noticed before the lookup
    // starts.
    card.CardData.Value = nullptr;
    EXPECT_FALSE(KeyAttributesOf(card, &info));
}

TEST(DetailRows, RatingsAreNamedAndValuedByTheirSkillsField)
{
    StaticInfo info;
    // A short name of blanks counts as none, so Agility falls back to the name of its field.
    info.AttributeShortNames = {{PlayerAttribute::ATTRIBUTE_SPEED, "SPD"}, {PlayerAttribute::ATTRIBUTE_AGILITY, "  "}};
    PlayerCard card;
    card.CardData.Value = std::make_shared<PlayerSkills>();
    card.CardData.Value->Speed = 93;
    card.CardData.Value->BallCarrierVision = 64;
    card.CardData.Value->ThrowAccuracyMedium = 81;
    card.CardData.Value->Height = 74;
    const PlayerCard bare;

    // "field" is what GetKeyAttributeName gives, "shown" and "value" are the pair's. A rating
    // never set is 0, while -1 means that there is no field to read. The last row has a card
    // without skills: its short name still comes from the static info, but its field is "NA" and
    // its value -1.
    const struct {
        PlayerAttribute attribute;
        const PlayerCard* card;
        const char* field;
        const char* shown;
        int value;
    } cases[] = {
        {PlayerAttribute::ATTRIBUTE_SPEED, &card, "Speed", "SPD", 93},
        {PlayerAttribute::ATTRIBUTE_AGILITY, &card, "Agility", "Agility", 0},
        {PlayerAttribute::ATTRIBUTE_BCVISION, &card, "BallCarrierVision", "BallCarrierVision", 64},
        {PlayerAttribute::ATTRIBUTE_THROWACCURACYMID, &card, "ThrowAccuracyMedium", "ThrowAccuracyMedium", 81},
        {PlayerAttribute::ATTRIBUTE_DEEPROUTERUN, &card, "DeepRouteRun", "DeepRouteRun", 0},
        {PlayerAttribute(57), &card, "NA", "NA", -1},
        {PlayerAttribute::ATTRIBUTE_SPEED, &bare, "NA", "SPD", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(GetKeyAttributeName(c.card, c.attribute), c.field);
        const AttributeValue pair = GetAttributeKeyValuePair(c.attribute, *c.card, &info);
        EXPECT_EQ(pair.name, c.shown);
        EXPECT_EQ(pair.value, c.value);
    }

    // By name, any whole-number field counts; a text, a flag or a name the record lacks does not.
    EXPECT_EQ(GetValueOfAttribute("Height", &card), 74);
    EXPECT_EQ(GetValueOfAttribute("Firstname", &card), -1);
    EXPECT_EQ(GetValueOfAttribute("TraitClutch", &card), -1);
    EXPECT_EQ(GetValueOfAttribute("Sped", &card), -1);
    // A null card is answered like an unknown field: -1 for the value, and "NA" for the name
    // below.
    EXPECT_EQ(GetValueOfAttribute("Speed", nullptr), -1);
    EXPECT_EQ(GetKeyAttributeName(nullptr, PlayerAttribute::ATTRIBUTE_SPEED), "NA");
}

} // namespace
} // namespace trelm
