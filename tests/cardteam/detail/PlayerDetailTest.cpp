/*
 * Plays the card detail screen against requests that wait in held until the test answers them, so
 * replies can arrive in any order, late, or after the screen was left. Enter makes the screen send
 * its commands, Serve answers the one at a given place, and joins counts how often a load
 * completed with its replies in. The tests then read the screen's tabs, panels and starter to see
 * which card or auction they belong to. Bodies are compared as dumped text, so field names, order
 * and values all count.
 */
#include "cardteam/detail/DetailTest.h"

#include "cardteam/detail/StatsInfoScreen.h"

#include "engine/core/Numbers.h"

namespace trelm {
namespace {

using Commands = std::vector<std::string>;

class PlayerDetailTest : public DetailTest {
protected:
    PlayerDetailScreen* OpenDetail() { return OpenScene<PlayerDetailScreen>("detail/DetailScene.qml", "detail"); }
};

TEST_F(PlayerDetailTest, ABinderCardAsksForItsAuctionsSalesLineUpAndStatisticsAndJoinsOnceInAnyOrder)
{
    PlayerDetailScreen* screen = OpenDetail();
    const auto card = FirstOfType(ECardType::CARDTYPE_PLAYER);
    Enter(screen, EStateKey::BinderBrowse, Around(card));

    // The commands are listed in the order they were sent, which also fixes the places used
    // further down: the statistics wait at place 3.
    EXPECT_EQ(HeldCommands(), (Commands{"Mobile_GetPostedAuctions", "Mobile_GetItemAuctionSales",
                                        "Mobile_GetEligiblePlayerPage", "Mobile_GetStatsServiceStatData"}));
    EXPECT_EQ(Find("Mobile_GetPostedAuctions")->body.dump(), "{}");
    // Sales are looked up by CardId, while the line-up page and the statistics below go by
    // CardInstanceId, the one copy the user holds.
    EXPECT_EQ(Find("Mobile_GetItemAuctionSales")->body.dump(), fmt::format(R"({{"itemId":{}}})", card->CardId));
    EXPECT_EQ(Find("Mobile_GetEligiblePlayerPage")->body.dump(),
              fmt::format(R"({{"count":200,"sort":3,"strictness":1,"position":{},"omitInstanceId":{}}})",
                          card->CardData.Value->Position, card->CardInstanceId));
    EXPECT_EQ(Find("Mobile_GetStatsServiceStatData")->body.dump(),
              fmt::format(R"({{"entityIds":[{}],"pageNumber":1}})", card->CardInstanceId));

    // The statistics come first and fill their tab while the rest are on their way.
    Serve(PlaceOf("Mobile_GetStatsServiceStatData"));
    // The rows are there before any join, so the statistics tab fills from its own reply and does
    // not wait for the other three.
    EXPECT_FALSE(screen->statsInfoScreen()->statRows().isEmpty());
    EXPECT_EQ(joins, 0);
    // An answered request leaves held and the later ones move up. With the statistics gone, place
    // 2 is the line-up page, then place 0 is the posted auctions, and the last place 0 is the
    // sales. The join must come with that fourth answer and not before.
    Serve(2);
    Serve(0);
    EXPECT_EQ(joins, 0);
    Serve(0);
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(screen->auctionDetail()->Card, card);
    EXPECT_TRUE(screen->showAttributesTab());
    EXPECT_TRUE(screen->showStatsTab());
    EXPECT_TRUE(screen->playerInfoScreen()->showBinderPanel());
    EXPECT_FALSE(screen->playerInfoScreen()->showBidPanel());
    EXPECT_TRUE(driver->Shows("detailCard"));
    ShotBoth("binder-player");
}

TEST_F(PlayerDetailTest, RepliesAfterLeavingOrForAnEarlierCardAreDropped)
{
    PlayerDetailScreen* screen = OpenDetail();
    const auto deck = Binder();
    Enter(screen, EStateKey::BinderBrowse, Around(deck[0]));
    // Sets the first card's unanswered requests aside, so that held shows just what the second
    // Enter sends.
    const std::vector<Held> first = std::move(held);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
    // before the next Enter adds to it.
    held.clear();
    // Entered again for another card before the first answered.
    Enter(screen, EStateKey::BinderBrowse, Around(deck[1]));
    // The first card's requests go in front, so their replies arrive before the current ones. A
    // screen that accepted them would join for deck[0] too and joins would be 2.
    held.insert(held.begin(), std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()));
    ServeAll();
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(screen->auctionDetail()->Card, deck[1]);

    Enter(screen, EStateKey::BinderBrowse, Around(deck[2]));
    // deck[2]'s requests are still waiting when the load is cancelled and the screen left.
    // Answering them afterwards must change nothing: joins stays at the 1 from deck[1], no auction
    // is shown and no popup opens.
    load.Cancel();
    screen->Exit();
    ServeAll();
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(screen->auctionDetail(), nullptr);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
}

TEST_F(PlayerDetailTest, ABrowseAuctionIsRefreshedAndKeepsItsListKind)
{
    PlayerDetailScreen* screen = OpenDetail();
    const auto listed =
        Reply<AuctionData>("Mobile_SearchAuctions", {{"filters", sandbox::Json::array()}, {"itemName", ""}});
    ASSERT_FALSE(listed->Details.empty());
    auto auction = listed->Details.front();
    // The refresh brings a different object, so the kind set here reaches the check below only if
    // the screen carries it over to the new copy.
    auction->auctionType = AuctionType::Browse;
    Enter(screen, EStateKey::AuctionHubBrowse, auction, 4);
    EXPECT_EQ(held.front().command, "Mobile_RefreshAuctionDetails");
    EXPECT_EQ(held.front().body.dump(), fmt::format(R"({{"auctionIdList":[{}]}})", auction->AuctionId));
    ServeAll();
    ASSERT_EQ(joins, 1);
    EXPECT_NE(screen->auctionDetail(), auction) << "the refreshed copy is shown";
    EXPECT_EQ(screen->auctionDetail()->AuctionId, auction->AuctionId);
    EXPECT_EQ(screen->auctionDetail()->auctionType, AuctionType::Browse);
    EXPECT_TRUE(screen->playerInfoScreen()->showBidPanel());
    EXPECT_TRUE(screen->isCountingDown());
    EXPECT_EQ(screen->playerInfoScreen()->currentBidText(), engine::FormatN0(screen->auctionDetail()->CurrentBid));
    ShotBoth("auction");
}

TEST_F(PlayerDetailTest, ACardThatIsNotAPlayerOrCoachHasNoLineUpRequestAndFewerTabs)
{
    PlayerDetailScreen* screen = OpenDetail();
    std::shared_ptr<PlayerCard> other;
    // There is no break, so the last card with a type above 1 is taken. If the binder held none,
    // the assertion below would stop the test.
    for (const auto& card : Binder())
        if (quint32(card->Type) > 1)
            other = card;
    ASSERT_TRUE(other);
    Enter(screen, EStateKey::MyAuction, Around(other));
    // A player from the binder sends four commands; here neither the posted auctions nor the
    // line-up page is among them, and the join comes after two replies.
    EXPECT_EQ(HeldCommands(), (Commands{"Mobile_GetItemAuctionSales", "Mobile_GetStatsServiceStatData"}));
    ServeAll();
    EXPECT_EQ(joins, 1);
    EXPECT_FALSE(screen->showAttributesTab());
    EXPECT_FALSE(screen->showStatsTab());
    EXPECT_FALSE(screen->showCompareButton());
}

TEST_F(PlayerDetailTest, ACoachDoesNotInheritTheLastPlayersStarter)
{
    PlayerDetailScreen* screen = OpenDetail();
    Enter(screen, EStateKey::BinderBrowse, Around(FirstOfType(ECardType::CARDTYPE_PLAYER)));
    ServeAll();
    // The starter has to be there first, or its absence for the coach would prove nothing. The
    // same screen is entered again after Exit, so a value left from the player would show.
    ASSERT_NE(screen->starterCard(), nullptr) << "the sandbox's line-up has a starter at every position";
    screen->Exit();

    auto coach = FirstOfType(ECardType::CARDTYPE_COACH);
    ASSERT_TRUE(coach);
    Enter(screen, EStateKey::BinderBrowse, Around(coach));
    ServeAll();
    EXPECT_EQ(screen->starterCard(), nullptr) << "only a player card has a starter";
    auto* promote = screen->playerInfoScreen()->promoteToStarterButton();
    ASSERT_NE(promote, nullptr);
    EXPECT_FALSE(promote->interactable()) << "a coach is never offered the promotion";
}

TEST_F(PlayerDetailTest, TheChosenStatisticsDimensionsOutliveTheDetailScreen)
{
    auto* first = OpenDetail()->findChild<StatsInfoScreen*>();
    ASSERT_TRUE(first);
    first->UpdateModeDimension(ModeDimension::vsCPU);
    first->UpdateUserDimension(UserDimension::Current);
    // The first StatsInfoScreen goes with its scene and its pointer must not be used from here on.
    // The new one has to take the two choices from somewhere outside the old screen.
    engine::Destroy(root);
    driver->Settle();

    // The mode's screens are made again at its next entry.
    auto* again = OpenDetail()->findChild<StatsInfoScreen*>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->CurrentModeDimension(), ModeDimension::vsCPU);
    EXPECT_EQ(again->CurrentUserDimension(), UserDimension::Current);
}

} // namespace
} // namespace trelm
