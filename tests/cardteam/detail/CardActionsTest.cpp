/*
 * Drives the card detail by taps and checks both what is asked of the gateway and what the player
 * then sees. Opening a card serves the requests of its load; a later tap leaves its request held,
 * so a test can read the body before answering it. ServeAll lets the sandbox carry the command
 * out, while Answer hands the app a refusal the sandbox knows nothing of. The auction tests move
 * time on by calling UpdateTimer themselves.
 */
#include "cardteam/detail/DetailTest.h"

#include "sandbox/cardteam/CardTeams.h"

#include "engine/theme/Theme.h"

namespace trelm {
namespace {

/// What a player does with a card from its detail, and what the gateway saw.
class CardActionsTest : public DetailTest {
protected:
    PlayerDetailScreen* Detail()
    {
        // The scene is opened once per test, so a second card is entered on the same screen, as a
        // player going from card to card would see it.
        if (!screen)
            screen = OpenScene<PlayerDetailScreen>("detail/DetailScene.qml", "detail");
        return screen;
    }
    /// The detail of a binder card, every request answered.
    void OpenBinderCard(const std::shared_ptr<PlayerCard>& card)
    {
        Enter(Detail(), EStateKey::BinderBrowse, Around(card));
        ServeAll();
        // Enter counts a join when the load hands over its result, so one opening must give
        // exactly one. A test that opens a second card has to set the count back to zero first.
        ASSERT_EQ(joins, 1);
    }
    /// A binder player that is not in the line-up, so that it may be promoted.
    std::shared_ptr<PlayerCard> BenchPlayer()
    {
        // A card without skills has no position to look up, hence the check of the value before it
        // is read. The card must be auctionable too, because the cancelling test puts it on sale.
        for (const auto& card : Binder())
            if (card->Type == ECardType::CARDTYPE_PLAYER && card->CardData.Value &&
                !IsInLineup(data, card->CardInstanceId, card->CardData.Value->Position) && card->IsAuctionable)
                return card;
        ADD_FAILURE() << "every player is in the line-up";
        return nullptr;
    }
    int DepthInSandbox(const PlayerCard& card)
    {
        // Reads the depth the sandbox's club holds, not the app's copy, so a test can tell a
        // stored change from one merely shown. Depth 0 is the starter's place.
        return server.With<sandbox::cardteam::CardTeams>([&](sandbox::cardteam::CardTeams& teams) {
            auto& club = teams.Of(sandbox::MainPersona()).club;
            return club.Depth(club.Owned(card.CardInstanceId));
        });
    }

    PlayerDetailScreen* screen = nullptr;
};

TEST_F(CardActionsTest, PromotingSendsTheCardFirstAtItsPositionAndMarksItStarter)
{
    const auto card = BenchPlayer();
    OpenBinderCard(card);
    PlayerInfoScreen* info = screen->playerInfoScreen();
    ASSERT_TRUE(info->promoteToStarterButton()->interactable());
    driver->Tap("promoteButton");
    driver->Wait(0.6);
    EXPECT_EQ(info->promoteToStarterPopup()->compareRows().size(), 8);
    ShotBoth("promote");

    driver->Tap("promoteConfirmButton");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].command, "Mobile_SetPlayerToDepthChart");
    // The whole text is compared, so a field that is added, dropped or moved fails here as well as
    // a wrong value.
    EXPECT_EQ(held[0].body.dump(), fmt::format(R"({{"playerInstanceId":{},"depth":0,"position":{},"isPreview":false,)"
                                               R"("assignmentType":0}})",
                                               card->CardInstanceId, card->CardData.Value->Position));
    // Serving goes on until nothing is held, so it also answers the depth chart request that
    // follows the promotion.
    ServeAll();
    EXPECT_EQ(DepthInSandbox(*card), 0);
    EXPECT_TRUE(Shows("Promoted to starter"));
    EXPECT_EQ(card->depthChartRankEnum, DepthChartRank::DEPTHCHART_STARTER);
    EXPECT_FALSE(info->promoteToStarterButton()->interactable());
    EXPECT_TRUE(IsInLineup(data, card->CardInstanceId, card->CardData.Value->Position))
        << "the app's depth chart was fetched again";
}

TEST_F(CardActionsTest, ARefusedPromotionShowsTheReasonAndChangesNothing)
{
    const auto card = BenchPlayer();
    OpenBinderCard(card);
    // Taken before the tap, since the card may stand at any depth but the first and must end where
    // it began.
    const int depth = DepthInSandbox(*card);
    driver->Tap("promoteButton");
    driver->Wait(0.6); // the sheet slides in
    driver->Tap("promoteConfirmButton");
    // The sandbox never gets this command, so its depth can't move. What is tested is the app: a
    // reply that reads well but has an error code other than 0 must not count as success.
    Answer(0, {{"responseData", {{"uiErrorCode", 1}, {"message", "The line-up is locked during a game"}}}});
    EXPECT_TRUE(Shows("The line-up is locked during a game"));
    EXPECT_FALSE(Shows("Promoted to starter"));
    EXPECT_TRUE(held.empty()) << "no depth chart is fetched";
    EXPECT_NE(card->depthChartRankEnum, DepthChartRank::DEPTHCHART_STARTER);
    EXPECT_EQ(DepthInSandbox(*card), depth);
}

TEST_F(CardActionsTest, CancellingTheOwnListingToastsOnlyWhenTheGatewayAgrees)
{
    const auto card = BenchPlayer();
    // The sale goes straight to the sandbox and must come before the detail opens, as the detail
    // learns of it from the replies to its load.
    const auto posted = PostOnAuction(*card);
    ASSERT_TRUE(posted);
    OpenBinderCard(card);
    PlayerInfoScreen* info = screen->playerInfoScreen();
    ASSERT_TRUE(info->isListed()) << "the player's auction of this copy is found";
    ShotBoth("listed");

    driver->Tap("cancelAuctionButton");
    driver->Expect("button2");
    driver->Wait(0.6);
    driver->Tap("button2");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].body.dump(),
              fmt::format(R"({{"cardInstanceId":{},"auctionId":{}}})", card->CardInstanceId, posted->AuctionId));
    // The sandbox's auction is still active after this made-up refusal, which is why the second
    // attempt below can succeed.
    Answer(0, {{"responseData", {{"uiErrorCode", 1}, {"message", "The auction has bids"}}}});
    EXPECT_TRUE(Shows("The auction has bids"));
    EXPECT_FALSE(Shows("Auction cancelled"));

    driver->Tap("button1"); // the refusal's OK
    driver->Wait(0.6);
    driver->Tap("cancelAuctionButton");
    driver->Expect("button2");
    driver->Wait(0.6);
    driver->Tap("button2");
    ServeAll();
    EXPECT_TRUE(Shows("Auction cancelled"));
    const auto after = Reply<AuctionData>("Mobile_GetPostedAuctions", sandbox::Json::object());
    // A cancelled auction may stay in the list with another status or be gone from it; both pass.
    for (const auto& auction : after->Details) {
        if (auction->AuctionId == posted->AuctionId) {
            EXPECT_NE(auction->AuctionStatus, AuctionStatus::AUCTIONSTATUS_ACTIVE);
        }
    }
}

TEST_F(CardActionsTest, OfTwoListedCopiesTheDetailShowsTheAuctionOfTheCopyShown)
{
    // Two copies of one item, both on sale by the player; the one posted second is shown.
    std::map<int, std::vector<std::shared_ptr<PlayerCard>>> byItem;
    // Copies share a CardId and differ in CardInstanceId. Those already on sale are left out,
    // because the test posts both itself.
    for (const auto& card : Binder())
        if (card->IsAuctionable && card->cardStateEnum != CardState::CARDSTATE_INAUCTION)
            byItem[card->CardId].push_back(card);
    const auto twin = std::ranges::find_if(byItem, [](const auto& entry) { return entry.second.size() >= 2; });
    ASSERT_NE(twin, byItem.end()) << "the sandbox's binder holds duplicates";
    const auto copies = twin->second;
    const auto firstAuction = PostOnAuction(*copies[1]);
    const auto secondAuction = PostOnAuction(*copies[0]);
    OpenBinderCard(copies[0]);
    EXPECT_TRUE(screen->playerInfoScreen()->isListed());
    // A search by CardId alone would find the same auction for both copies, so either this check
    // or the one for the other copy would fail.
    EXPECT_EQ(screen->playerInfoScreen()->currentAuctionDetail()->AuctionId, secondAuction->AuctionId);
    screen->Exit();
    // Without this the second opening would bring the count to 2 and stop at the check in
    // OpenBinderCard.
    joins = 0;
    OpenBinderCard(copies[1]);
    EXPECT_EQ(screen->playerInfoScreen()->currentAuctionDetail()->AuctionId, firstAuction->AuctionId);
}

TEST_F(CardActionsTest, AfterABidTheCountdownFollowsTheRefreshedAuction)
{
    auto listed =
        Reply<AuctionData>("Mobile_SearchAuctions", {{"filters", sandbox::Json::array()}, {"itemName", ""}})->Details;
    ASSERT_FALSE(listed.empty());
    const auto shown = listed.front();
    Enter(Detail(), EStateKey::AuctionHubBrowse, shown, 0);
    ServeAll();
    // Kept so that the replaced auction can be told from the new one and run down on its own
    // later.
    const auto before = screen->auctionDetail();

    screen->playerInfoScreen()->OnPlaceBid(true, false); // the bid popup's confirmation
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].command, "Mobile_GetHubEntryData");
    ServeAll();
    ASSERT_NE(screen->auctionDetail(), before);
    EXPECT_EQ(screen->auctionDetail(), screen->playerInfoScreen()->currentAuctionDetail());

    // The copy from before the bid running out ends nothing: the refreshed one has time left.
    before->SecondsRemaining = 0;
    // Were the countdown still tied to the old auction, this tick would find 0 seconds left and
    // announce the end.
    GameManager::Instance()->UpdateTimer(1);
    driver->Settle();
    EXPECT_FALSE(Shows("Auction ended"));
    EXPECT_TRUE(screen->isCountingDown());
}

TEST_F(CardActionsTest, ABrowseAuctionRunningOutWhileOpenSaysSoOnce)
{
    auto listed =
        Reply<AuctionData>("Mobile_SearchAuctions", {{"filters", sandbox::Json::array()}, {"itemName", ""}})->Details;
    Enter(Detail(), EStateKey::AuctionHubBrowse, listed.front(), 0);
    ServeAll();
    ASSERT_TRUE(screen->isCountingDown());
    // With one second left, two ticks carry the countdown past its end: the text must stop at 0
    // and not reach -1.
    screen->auctionDetail()->SecondsRemaining = 1;
    GameManager::Instance()->UpdateTimer(1);
    GameManager::Instance()->UpdateTimer(1);
    driver->Settle();
    EXPECT_TRUE(Shows("Auction ended"));
    EXPECT_FALSE(screen->isCountingDown());
    EXPECT_EQ(screen->playerInfoScreen()->timeLeftText()->Text(), "0");
    // With the message closed, a further tick would bring it back if the end were announced on
    // each tick and not just once.
    PopupManager::Instance()->ClosePopUp(false);
    GameManager::Instance()->UpdateTimer(1);
    driver->Settle();
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing()) << "once";
}

TEST_F(CardActionsTest, RecentSalesKeepTheirChartThroughAColourSwitch)
{
    std::shared_ptr<PlayerCard> sold;
    for (const auto& card : Binder()) {
        const auto sales = Reply<ItemAuctionSale>("Mobile_GetItemAuctionSales", {{"itemId", card->CardId}});
        // Both lists must have entries, as the test visits the recent sales and then the active
        // ones.
        if (!sales->RecentAuctions.empty() && !sales->ActiveAuctions.empty()) {
            sold = card;
            break;
        }
    }
    ASSERT_TRUE(sold) << "some item of the binder has sold";
    OpenBinderCard(sold);
    ASSERT_TRUE(screen->showRecentSalesTab());
    driver->Tap("recentSalesTab");
    const int points = screen->recentSalesScreen()->recentSalesGraph()->Count();
    EXPECT_GT(points, 0);
    // Turns to whichever scheme is not in use, so the test does not depend on the one it starts
    // with. The graph must keep its points when it takes on the new colours.
    engine::Theme::Get().SetDark(!engine::Theme::Get().IsDark());
    driver->Settle();
    EXPECT_EQ(screen->recentSalesScreen()->recentSalesGraph()->Count(), points);
    ShotBoth("recent-sales");
    driver->Tap("listViewButton");
    EXPECT_TRUE(driver->Shows("saleAge"));

    driver->Wait(0.3); // past the buttons' shared lock
    driver->Tap("activeSalesTab");
    EXPECT_TRUE(driver->Shows("saleTime"));
    ShotBoth("active-sales");
}

} // namespace
} // namespace trelm
