/*
 * Checks the compare screen against figures worked out from the sandbox's own replies. SetUp opens
 * the detail on a base card, and the tap on its compare button serves to learn which ids it asks
 * statistics for. The test then builds the screen's data itself, leaves out one card's statistics,
 * and moves from card to card to see when the screen fetches them.
 */
#include "cardteam/detail/DetailTest.h"

#include "cardteam/compare/CompareScreen.h"
#include "cardteam/list/BusyOverlay.h"

namespace trelm {
namespace {

/// The compare screen as the detail opens it: a binder player against the line-up cards of its position.
class CompareTest : public DetailTest {
protected:
    void SetUp() override
    {
        detail = OpenScene<PlayerDetailScreen>("detail/DetailScene.qml", "detail");
        // The position with the most cards to compare.
        std::map<int, int> perPosition;
        const auto deck = Binder();
        for (const auto& card : deck)
            if (card->Type == ECardType::CARDTYPE_PLAYER)
                ++perPosition[card->CardData.Value->Position];
        // The map is sorted by position and max_element keeps the first of equals: counts of 3, 5
        // and 5 at positions 1, 4 and 6 give 4. The binder must hold a player, or there is no
        // element to read.
        const int position =
            std::ranges::max_element(perPosition, {}, [](const auto& entry) { return entry.second; })->first;
        for (const auto& card : deck)
            if (card->Type == ECardType::CARDTYPE_PLAYER && card->CardData.Value->Position == position) {
                // The binder comes best first, so this is the best card of the position.
                base = card;
                break;
            }
        Enter(detail, EStateKey::BinderBrowse, Around(base));
        ServeAll();
        ASSERT_TRUE(detail->showCompareButton());
    }

    PlayerDetailScreen* detail = nullptr;
    std::shared_ptr<PlayerCard> base;
};

TEST_F(CompareTest, StatisticsLineUpByNameAndDimensionsAndTheRestAreFetchedOnceWhenCentred)
{
    // The payload as the detail makes it, built here from the same replies.
    driver->Tap("compareButton");
    ASSERT_EQ(held.size(), 1u);
    const auto ids = held[0].body["entityIds"];
    EXPECT_LE(ids.size(), 10u);
    // Asks the sandbox with the very body the detail sent, so the statistics cover the same cards.
    // The held request is then dropped unanswered, and the detail does not go on to open its own
    // compare screen.
    auto stats = Reply<ItemStats>("Mobile_GetStatsServiceStatData", held[0].body);
    held.clear();
    // The detail gets no answer that could end its wait, so the overlay is taken down here, before
    // the next taps.
    ShowBusyOverlay(false);

    auto eligible =
        Reply<EligiblePlayerPage>("Mobile_GetEligiblePlayerPage", {{"count", 200},
                                                                   {"sort", 3},
                                                                   {"strictness", 1},
                                                                   {"position", base->CardData.Value->Position},
                                                                   {"omitInstanceId", base->CardInstanceId}});
    ASSERT_GE(eligible->Deck.size(), 2u);
    // From here on this name hides the fixture's pointer to the card team data.
    auto data = std::make_shared<CompareStateData>();
    data->BaseCard = base;
    data->CompareCards = eligible->Deck;
    const auto baseStats =
        Reply<ItemStats>("Mobile_GetStatsServiceStatData", {{"entityIds", {base->CardInstanceId}}, {"pageNumber", 1}});
    data->PlayerStatsLookup = *baseStats->EntityIdToPlayerStatListMap.Find(base->CardInstanceId);
    // One compare card's statistics did not come: the screen fetches them.
    const qint64 missing = eligible->Deck[1]->CardInstanceId;
    auto& map = stats->EntityIdToPlayerStatListMap;
    engine::OrderedMap<qint64, PlayerStatsList> kept;
    for (const auto& entry : map)
        if (entry.first != missing)
            kept[entry.first] = entry.second;
    map = kept;
    data->CompareStatsLookup = stats;

    auto* compare = OpenScene<CompareScreen>("detail/CompareScene.qml", "compare");
    compare->InitCompareScreen(data);
    driver->Settle();
    EXPECT_EQ(compare->cardCountText(), QString("1 / %1").arg(eligible->Deck.size()));
    EXPECT_EQ(compare->compareCards().size(), qsizetype(eligible->Deck.size()));

    driver->Tap("compareStatsTab");
    const QVariantList first = compare->statRows();
    ASSERT_FALSE(first.isEmpty());
    // Every left value is the base card's own for that statistic in All and All Time.
    std::map<QString, QString> baseAllTime;
    for (const PlayerStat& stat : data->PlayerStatsLookup->PlayerStatList)
        if (stat.DimensionsMapWrapper.DimensionsMap == DimensionsMap{ModeDimension::All, UserDimension::AllTime})
            baseAllTime[stat.DisplayName] = GetStatsValueText(stat.ValueTimesHundred);
    // A statistic the base card lacks reads as an empty text from this map, so a row for it would
    // pass only with an empty value.
    for (const QVariant& row : first)
        EXPECT_EQ(row.toMap()["value"].toString(), baseAllTime[row.toMap()["name"].toString()])
            << row.toMap()["name"].toString().toStdString();
    ShotBoth("compare-stats");

    // Indexes count from 0 and the text from 1, so index 1 reads "2 / n".
    compare->OnCardChange(1);
    ASSERT_EQ(held.size(), 1u) << "the missing statistics are fetched";
    EXPECT_EQ(held[0].body.dump(), fmt::format(R"({{"entityIds":[{}],"pageNumber":1}})", missing));
    EXPECT_TRUE(compare->statRows().isEmpty()) << "no other card's rows while they come";
    Serve();
    EXPECT_EQ(compare->cardCountText(), QString("2 / %1").arg(eligible->Deck.size()));
    ASSERT_FALSE(compare->statRows().isEmpty());
    EXPECT_EQ(compare->statRows()[0].toMap()["value"], first[0].toMap()["value"]) << "the base card on the left";

    // Going back and forth must use the statistics that were fetched a moment ago.
    compare->OnCardChange(0);
    compare->OnCardChange(1);
    EXPECT_TRUE(held.empty()) << "fetched once";
    // An index past the end is held to the last card: with 12 cards, 99 becomes 11. The check
    // needs a deck of at most 100 cards.
    compare->OnCardChange(99);
    EXPECT_EQ(compare->currentSelectedIndex(), int(eligible->Deck.size()) - 1);
    ServeAll(); // beyond the first ten, the last card's statistics come now

    driver->Tap("compareAttributesTab");
    EXPECT_EQ(compare->attributeRows()[0].toMap()["name"], "Height");
    compare->ExitCompareScreen();
    EXPECT_TRUE(compare->compareCards().isEmpty());
}

} // namespace
} // namespace trelm
