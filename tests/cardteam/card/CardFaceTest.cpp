/*
 * Checks how CardFace::Of turns a PlayerCard and the CardTeamData around it into what a card
 * shows, and which edge colour each rarity tier gets. No scene is opened: a test takes a complete
 * card from Card, changes the fields in question and compares the resulting face. The fixture's
 * data knows one position name and has no depth chart until a test adds one.
 */
#include "cardteam/card/CardFace.h"

#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/StaticInfo.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

PlayerCard Card(ECardType type, int rating = 88)
{
    PlayerCard card;
    card.Type = type;
    // This is 2^53 + 1, the first whole number a double cannot hold; as a double it becomes
    // 9007199254740992, the near miss used in the line-up test.
    card.CardInstanceId = 9007199254740993;
    card.FirstName = "Ambrose";
    card.SecondName = "Kettleby";
    card.IsAuctionable = true;
    card.IsTradeable = true;
    card.CardData.Value = std::make_shared<PlayerSkills>();
    card.CardData.Value->OverallRating = rating;
    card.CardData.Value->Position = 3;
    return card;
}

class CardFaceTest : public testing::Test {
protected:
    CardFaceTest()
    {
        data.staticInfo = std::make_shared<StaticInfo>();
        // The one position with a name, and the one that Card gives; position 40 below has none.
        data.staticInfo->PositionNameMap[3] = "Wide Receiver";
    }

    CardTeamData data;
};

TEST_F(CardFaceTest, OnlyAPlayerShowsItsRatingAndTitle)
{
    const CardFace player = CardFace::Of(Card(ECardType::CARDTYPE_PLAYER), &data);
    EXPECT_EQ(player.rating, "88");
    EXPECT_EQ(player.title, "Wide Receiver");
    EXPECT_EQ(player.firstName, "Ambrose");

    // These cards carry the same rating and position as the player, so the blanks come from the
    // type alone.
    for (const ECardType type :
         {ECardType::CARDTYPE_COACH, ECardType::CARDTYPE_PLAYBOOK, ECardType::CARDTYPE_STADIUM}) {
        const CardFace other = CardFace::Of(Card(type), &data);
        EXPECT_EQ(other.rating, "");
        EXPECT_EQ(other.title, "");
    }

    PlayerCard unknownPosition = Card(ECardType::CARDTYPE_PLAYER);
    unknownPosition.CardData.Value->Position = 40;
    EXPECT_EQ(CardFace::Of(unknownPosition, &data).title, "");
    EXPECT_EQ(CardFace::Of(Card(ECardType::CARDTYPE_PLAYER), nullptr).title, "");

    PlayerCard noData = Card(ECardType::CARDTYPE_PLAYER);
    noData.CardData.Value.reset();
    EXPECT_EQ(CardFace::Of(noData, &data).rating, "") << "no rating is made up";
}

TEST_F(CardFaceTest, TheBoundBadgeShowsForABoundCardOrOneThatCannotBeSoldUnlessAWildcard)
{
    struct Case {
        bool isBound, isAuctionable, isTradeable;
        ECardType type;
        bool shown;
    };
    // A bound card shows the badge whatever else holds. An unbound one shows it only when it is
    // neither auctionable nor tradeable and is no wildcard; either permission alone is enough to
    // hide it.
    const Case cases[] = {
        {true, true, true, ECardType::CARDTYPE_PLAYER, true},
        {false, false, false, ECardType::CARDTYPE_PLAYER, true},
        {false, false, false, ECardType::CARDTYPE_WILDCARD, false},
        {true, false, false, ECardType::CARDTYPE_WILDCARD, true},
        {false, true, false, ECardType::CARDTYPE_PLAYER, false},
        {false, false, true, ECardType::CARDTYPE_COACH, false},
    };
    for (const auto& c : cases) {
        PlayerCard card = Card(c.type);
        card.IsBound = c.isBound;
        card.IsAuctionable = c.isAuctionable;
        card.IsTradeable = c.isTradeable;
        EXPECT_EQ(CardFace::Of(card, &data).showBound, c.shown)
            << c.isBound << c.isAuctionable << c.isTradeable << int(c.type);
    }
}

TEST_F(CardFaceTest, LineUpBadgeFollowsTheDepthChartAtTheCardsPosition)
{
    const PlayerCard card = Card(ECardType::CARDTYPE_PLAYER);
    // Without a depth chart the badge stays off.
    EXPECT_FALSE(CardFace::Of(card, &data).showLineUp);

    data.depthChart = std::make_shared<DepthChart>();
    auto& receivers = data.depthChart->DepthChartMap[PlayerPositionRole::PLAYERPOSITION_WR].DepthChartEntityList;
    receivers.push_back({.CardInstanceId = 9007199254740992});
    EXPECT_FALSE(CardFace::Of(card, &data).showLineUp) << "ids that a double would take as equal";
    receivers.push_back({.CardInstanceId = card.CardInstanceId});
    EXPECT_TRUE(CardFace::Of(card, &data).showLineUp);

    PlayerCard elsewhere = card;
    // The id is still listed among the receivers, but only the list of the card's own position
    // counts, and this chart has none for position 0.
    elsewhere.CardData.Value->Position = 0;
    EXPECT_FALSE(CardFace::Of(elsewhere, &data).showLineUp);
}

TEST_F(CardFaceTest, PrintIsDarkOnPaleArtAndTheEdgeFollowsRarity)
{
    PlayerCard card = Card(ECardType::CARDTYPE_PLAYER);
    EXPECT_EQ(CardFace::Of(card, &data).printColor, QColor(Qt::white));
    card.IsLightMode = true;
    EXPECT_EQ(CardFace::Of(card, &data).printColor, QColor(Qt::black));

    QList<QRgb> edges;
    for (int tier = 0; tier <= 6; ++tier)
        edges.append(RarityColor(tier).rgba());
    EXPECT_EQ(edges[0], edges[6]) << "a tier without a colour takes the plain edge";
    // Counted over all seven entries, so a tier must differ from the plain edge as well as from
    // the other four.
    for (int tier = 1; tier <= 5; ++tier)
        EXPECT_EQ(edges.count(edges[tier]), 1) << "tier " << tier;
}

} // namespace
} // namespace trelm
