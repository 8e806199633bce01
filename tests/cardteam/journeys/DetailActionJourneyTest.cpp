#include "cardteam/journeys/AuctionJourney.h"

#include "cardteam/detail/PlayerDetailScreen.h"
#include "cardteam/shell/CardTeamShell.h"
#include "gateway/client/NetworkManager.h"

#include "app/GameManager.h"

#include "sandbox/cardteam/CardTeams.h"
#include "sandbox/cardteam/world/Club.h"

#include "engine/widgets/TextField.h"

namespace {

using sandbox::Json;
using sandbox::cardteam::kHugeId;

/// The card detail at work in the whole app: a cancel of the player's auction, a post from the binder, and an auction
/// that runs out while it is open.
class DetailActionJourney : public AuctionJourney {
protected:
    /// Puts the card of the huge id up for an hour; the new auction's id.
    std::int64_t PostHugeCard()
    {
        Send("PostAuction",
             {{"itemInstanceId", kHugeId}, {"auctionMinutes", 60}, {"startBid", 1000}, {"buyout", nullptr}});
        return Send("GetPostedAuctions")["details"][0]["auctionId"];
    }

    /// From the player's auctions, the newest one's detail, cancelled there and confirmed.
    void CancelNewestFromDetail()
    {
        app->Tap("myAuctionsTab");
        app->Wait(2);
        app->Tap("auctionBid[1]");
        app->Expect("myAuctionCancelButton");
        app->Wait(1);
        app->Tap("myAuctionCancelButton");
        app->Expect("\"Remove\"");
        app->Wait(1);
        app->Tap("\"Remove\"");
        app->Wait(1);
    }

    static std::string CancelBody(std::int64_t auctionId)
    {
        return R"({"cardInstanceId":)" + std::to_string(kHugeId) + R"(,"auctionId":)" + std::to_string(auctionId) + "}";
    }
};

TEST_F(DetailActionJourney, ACancelFromTheDetailSendsItsExactBodyAndOnlyASuccessIsToasted)
{
    const std::int64_t first = PostHugeCard();
    CancelNewestFromDetail();
    EXPECT_EQ(Bodies("TerminateAuction"), std::vector<std::string>{CancelBody(first)});
    app->Expect("\"Auction cancelled\"");
    EXPECT_EQ(Send("GetPostedAuctions")["details"][0]["auctionStatus"], "AUCTIONSTATUS_CANCELLED");
    app->Wait(5);

    // With a bid on it the sandbox keeps the auction: its reason is shown, and no toast claims otherwise.
    const std::int64_t second = PostHugeCard();
    sandbox::cardteam::WithCardTeam(server,
                                    [second](sandbox::cardteam::CardTeam& team) { team.market.Outbid(second); });
    CancelNewestFromDetail();
    app->Expect("\"An auction that has bids cannot be canceled.\"");
    EXPECT_FALSE(app->Shows("\"Auction cancelled\""));
    EXPECT_EQ(Bodies("TerminateAuction"), (std::vector<std::string>{CancelBody(first), CancelBody(second)}));
}

TEST_F(DetailActionJourney, ACancelAnsweredWithAnErrorCodeIsNoCancelEvenWithoutWords)
{
    const struct {
        const char* kind;
        std::string value;
        const char* shown;
    } answers[] = {
        {"reply", R"({"responseInfo":{"value":{"responseData":{"uiErrorCode":2,"message":""}}}})",
         "\"The server could not complete the request.\""},
        {"reply", R"({"responseInfo":{"value":{"responseData":{"uiErrorCode":1,"message":"The auction is closing"}}}})",
         "\"The auction is closing\""},
        {"norecord", "", "\"The server did not answer. Check your connection and try again.\""},
        {"reply", R"({"responseInfo":{"value":{}}})",
         "\"The server did not answer. Check your connection and try again.\""},
    };
    for (const auto& [kind, value, shown] : answers) {
        SCOPED_TRACE(kind + value);
        PostHugeCard();
        server.Fault("Mobile_TerminateAuction", kind, value);
        CancelNewestFromDetail();
        app->Expect(shown);
        EXPECT_FALSE(app->Shows("\"Auction cancelled\""));
        app->Wait(1); // the popup slides in
        app->Tap("button1");
        app->Wait(1);
        Send("TerminateAuction",
             {{"cardInstanceId", kHugeId}, {"auctionId", Send("GetPostedAuctions")["details"][0]["auctionId"]}});
    }
}

TEST_F(DetailActionJourney, ARefusedPostIsShownAndClosesNothingElse)
{
    OpenFirstBinderCard();
    app->Tap("postAuctionButton");
    app->Expect("durationText");
    app->Wait(1);
    auto* start = qobject_cast<engine::TextField*>(app->Find("startingBidText"));
    ASSERT_NE(start, nullptr);
    start->SetText({});
    app->Type("startingBidText", "50");
    start->setFocus(false);
    app->Settle();
    // The sheet is the first popup drawn, the detail's own button comes before it.
    server.Hold("Mobile_PostAuction");
    app->Tap("postAuctionButton[2]");
    // Something else opens while the reply is on its way; the refusal must not take it down.
    trelm::cardteam::ShowPopup("L_Auction_success_cancel_Toast", "L_Confirm_Cancel_Auction_Msg", "L_ok_CTA", {});
    app->Wait(1);
    server.Release("Mobile_PostAuction");
    app->Wait(1);
    EXPECT_EQ(server.Requests("Mobile_PostAuction").size(), 1u);
    app->Expect("\"Prices must be between 100 and 5,000,000 coins.\"");
    EXPECT_TRUE(app->Shows("\"The card goes back to your binder, and its bids are returned.\""));
    EXPECT_TRUE(app->Shows("binderPanel"));
    // The sheet is back as it was filled in, to mend the price rather than start again.
    auto* again = qobject_cast<engine::TextField*>(app->Find("startingBidText"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Text(), "50");
}

TEST_F(DetailActionJourney, APostAnsweredWithoutItsStatusOrWithACodeAloneIsNoPost)
{
    const std::string answers[] = {R"({"responseInfo":{"value":{}}})",
                                   R"({"responseInfo":{"value":{"responseData":{"uiErrorCode":1,"message":""}}}})"};
    OpenFirstBinderCard();
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        server.Fault("Mobile_PostAuction", "reply", answer);
        app->Tap("postAuctionButton");
        app->Expect("durationText");
        app->Wait(1);
        app->Tap("postAuctionButton[2]"); // the sheet's own, drawn after the detail's
        app->Wait(1);
        EXPECT_FALSE(app->Shows("\"Card put up for auction\""));
        EXPECT_TRUE(app->Shows("binderPanel")) << "the detail stays";
        EXPECT_TRUE(app->Shows("button1")) << "a refusal is shown";
        app->Tap("button1"); // the refusal's OK
        app->Wait(1);
        app->Tap("closeButton"); // the sheet, opened again as it was filled in
        app->Wait(1);
    }
}

TEST_F(DetailActionJourney, AnAuctionExpiringWhileOpenThenTheNetworkLostEndsAtHome)
{
    app->Tap("auctionBid[1]");
    app->Expect("detailCard");
    app->Wait(1);
    auto* detail = trelm::cardteam::FindAncestor<trelm::PlayerDetailScreen>(app->Find("detailTabs"));
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isCountingDown());
    detail->auctionDetail()->SecondsRemaining = 1;
    app->Wait(3);
    app->Expect("\"This auction has ended.\"");
    EXPECT_FALSE(detail->isCountingDown());

    // Closing the notice leaves the detail for the market, whose reload finds no connection.
    server.SetOffline(true);
    app->Tap("\"Close\"");
    app->Expect("korbitTile", 30);
    EXPECT_FALSE(app->Shows("detailCard"));
    EXPECT_FALSE(app->Shows("browseList"));
}

TEST_F(DetailActionJourney, AnAddToSetWhoseSetsCannotBeFetchedSaysSoAndKeepsTheCard)
{
    OpenFirstBinderCard();
    server.Fault("Mobile_GetEligibleCardSetsForCard", "status", "500");
    app->Tap("addToSetButton");
    app->Expect("\"The server could not complete the request.\"");
    app->Absent("loader");
    app->Wait(1); // the popup slides in
    app->Tap("button1");
    app->Absent("popupTitle");
    EXPECT_TRUE(app->Shows("binderPanel"));
    EXPECT_TRUE(server.Requests("Mobile_GetCardSetData").empty());
}

TEST_F(DetailActionJourney, ACardThatCompletesASetFromTheBinderShowsItsRewardsAndGoesBackToTheBinder)
{
    // The binder's uniforms; one of them is all that a kit swap takes.
    app->Tap("binderTab");
    app->Expect("binderGrid");
    app->Wait(2);
    app->Tap("binderFilter");
    app->Wait(1);
    app->Tap("\"Uniform\"");
    app->Wait(1);
    app->Tap("filterApply");
    app->Expect("binderGrid");
    app->Wait(2);
    const QString before = app->Find("binderCount")->property("text").toString();
    app->Tap("cardSecondName[1]");
    app->Expect("binderPanel");
    app->Wait(1);

    server.ClearRequests();
    app->Tap("addToSetButton");
    app->Expect("\"Kit Swap\"");
    app->Wait(1);
    app->Tap("\"Kit Swap\"");
    app->Wait(0.5);
    app->Tap("confirmButton");
    app->Expect("\"Put this card into Kit Swap?\"");
    app->Wait(1);
    app->Tap("button1");
    app->Expect("\"Set redeemed. Your rewards are ready.\"");
    const std::vector<std::string> added = Bodies("AddItemsToCardSet");
    ASSERT_EQ(added.size(), 1u);
    const Json sent = Json::parse(added[0]);
    EXPECT_EQ(sent["autoComplete"], false);
    ASSERT_EQ(sent["itemsToAdd"].size(), 1u);
    EXPECT_EQ(sent["itemsToAdd"].begin().value()["cardSetSlotPositions"][0]["IsSuggestion"], false);
    EXPECT_FALSE(app->Shows("closeButton")) << "the rewards are only reached through OK";

    app->Wait(1);
    app->Tap("button1");
    app->Expect("rewardGridPanel");
    app->Wait(3);
    app->Tap("rewardConfirm");
    app->Expect("binderGrid");
    app->Wait(2);
    EXPECT_FALSE(app->Shows("binderPanel"));
    EXPECT_NE(app->Find("binderCount")->property("text").toString(), before) << "the uniform went into the set";
}

TEST_F(DetailActionJourney, ACardsDetailPutsTheMarketsTabsAndFilterBarAwayAndBackBringsThem)
{
    EXPECT_TRUE(app->Shows("auctionTabs"));
    EXPECT_TRUE(app->Shows("browseBar"));
    app->Tap("auctionBid[1]");
    app->Expect("detailCard");
    app->Wait(1);
    EXPECT_FALSE(app->Shows("auctionTabs"));
    EXPECT_FALSE(app->Shows("browseBar"));

    app->Back();
    app->Absent("detailCard");
    app->Expect("browseBar");
    app->Expect("auctionTabs");
    app->Wait(1);
    app->Tap("myBidsTab");
    app->Expect("myBidsList");
}

TEST_F(DetailActionJourney, ADragAlongTheDetailsTabStripScrollsItAndASwipeOverAPageTurnsIt)
{
    app->Tap("auctionBid[1]");
    app->Expect("detailCard");
    app->Wait(1);
    QQuickItem* tabs = app->Find("detailTabs");
    const int first = tabs->property("currentIndex").toInt();
    const double before = tabs->mapToScene(QPointF()).x();
    app->Drag("infoTab", -500, 0);
    app->Wait(1);
    EXPECT_LT(tabs->mapToScene(QPointF()).x(), before) << "the strip scrolled";
    EXPECT_EQ(tabs->property("currentIndex").toInt(), first) << "and the tab stayed";

    app->Drag("detailCard", -500, 0);
    app->Wait(1);
    EXPECT_NE(tabs->property("currentIndex").toInt(), first);
}

TEST_F(DetailActionJourney, TheFirstSwitchOfTabInARunFoldsTheBidPanelAndLaterOnesLeaveItOpen)
{
    const auto switchAndComeBack = [this] {
        app->Tap("recentSalesTab");
        app->Expect("recentSalesScreen");
        app->Wait(1);
        app->Tap("infoTab");
        app->Expect("bidPanel");
        app->Wait(1); // the panel's fold
    };
    app->Tap("auctionBid[1]");
    app->Expect("detailCard");
    app->Wait(1);
    ASSERT_TRUE(app->Shows("placeBidButton")) << "the bid panel opens with the detail";
    switchAndComeBack();
    EXPECT_FALSE(app->Shows("placeBidButton")) << "folded by the first switch";
    ShotBoth("40b-detail-bid-panel-folded");
    app->Tap("bidPanelToggle");
    app->Wait(1);
    EXPECT_TRUE(app->Shows("placeBidButton")) << "and opened again by its handle";
    switchAndComeBack();
    EXPECT_TRUE(app->Shows("placeBidButton")) << "a later switch leaves it";

    // The next visit makes the detail anew; the fold happened once in the run, not once a visit.
    app->Back();
    app->Expect("browseList");
    app->Wait(2);
    app->Tap("auctionBid[1]");
    app->Expect("detailCard");
    app->Wait(1);
    ASSERT_TRUE(app->Shows("placeBidButton"));
    switchAndComeBack();
    EXPECT_TRUE(app->Shows("placeBidButton"));
}

/// The start-up's chemistry answer still on its way when the market opens.
class ChemistryLateJourney : public AuctionJourney {
protected:
    ChemistryLateJourney() { server.Hold("Mobile_GetChemistryInfo"); }
};

TEST_F(ChemistryLateJourney, TheDetailWaitsForTheChemistryWithoutAskingTwiceForWhatIsOnItsWay)
{
    ASSERT_FALSE(trelm::NetworkManager::Instance()->IsGetChemistryInfoRPCDone());
    app->Tap("auctionBid[1]");
    app->Wait(2);
    EXPECT_FALSE(app->Shows("detailCard"));
    EXPECT_EQ(server.Requests("Mobile_GetChemistryInfo").size(), 1u);
    server.Release("Mobile_GetChemistryInfo");
    app->Expect("detailCard");
    EXPECT_TRUE(trelm::NetworkManager::Instance()->IsGetChemistryInfoRPCDone());
    EXPECT_EQ(server.Requests("Mobile_GetChemistryInfo").size(), 1u);
}

TEST_F(ChemistryLateJourney, LeavingTheWaitingDetailNeverOpensItLater)
{
    // The overlay holds Back while the detail waits, and the detail hides the tabs, so the ways out are taken as the
    // state machine takes them: Back, then a sign-out's exit to the root.
    trelm::GameManager* game = trelm::GameManager::Instance();
    const auto waitForDetail = [this](const QString& tile) {
        app->Tap(tile);
        app->Wait(2);
        ASSERT_FALSE(app->Shows("detailCard"));
        ASSERT_TRUE(app->Shows("loaderText"));
    };
    waitForDetail("auctionBid[1]");
    game->PopState();
    app->Expect("browseList");
    app->Wait(2); // the market reloads as it comes back
    EXPECT_FALSE(app->Shows("loaderText")) << "the wait's overlay goes with it";

    waitForDetail("auctionBid[1]");
    game->ExitToRoot();
    app->Expect("korbitTile");
    app->Wait(2);
    EXPECT_FALSE(app->Shows("loaderText")) << "home is not held under the wait's overlay";

    server.Release("Mobile_GetChemistryInfo");
    app->Wait(3);
    EXPECT_FALSE(app->Shows("detailCard"));
    EXPECT_FALSE(app->Shows("loaderText"));
    EXPECT_TRUE(app->Shows("korbitTile"));
}

} // namespace
