#include "cardteam/auctions/PlaceBidPopupData.h"
#include "cardteam/journeys/AuctionJourney.h"

#include "app/popups/PopupManager.h"
#include "cardteam/auctions/PlaceBidPopup.h"
#include "cardteam/list/BusyOverlay.h"

#include "records/cardteam/Auctions.h"
#include "sandbox/cardteam/world/Club.h"

#include <QPointer>

namespace {

using sandbox::Json;
using sandbox::cardteam::kHugeId;

/// Bids and buy-outs confirmed in the bid window, on the market's auctions, as the card detail asks for them.
class BidJourney : public AuctionJourney {
protected:
    Json Market() { return Send("SearchAuctions", {{"filters", Json::array()}, {"itemName", ""}})["details"]; }

    /// Opens the window for the auction, offering its next bid or its buy-now price.
    QPointer<trelm::PopUpWindowBase> OpenBid(const Json& auction, bool isBuyNow)
    {
        auto request = std::make_shared<trelm::PlaceBidPopupData>();
        request->popupTitle = isBuyNow ? "Buy it now?" : "Confirm your bid";
        request->descriptionText = "Coins are held until the auction ends.";
        request->confirmationButtonText = isBuyNow ? "Buy now" : "Place bid";
        request->auctionId = auction["auctionId"];
        request->nextBidAmount = auction[isBuyNow ? "buyoutPrice" : "nextBid"];
        request->isBuyNowAvailable = isBuyNow;
        request->cardDetails = Read<trelm::AuctionDetail>(auction)->Card;
        // The caller lowers the busy overlay, as the card detail does.
        request->onPlaceBid = [this](bool success) {
            outcomes.push_back(success);
            trelm::ShowBusyOverlay(false);
        };
        QPointer<trelm::PopUpWindowBase> window = trelm::PopupManager::Instance()->OpenPopUp(request);
        app->Wait(1);
        return window;
    }

    static std::string BidBody(const Json& auction, bool isBuyNow)
    {
        return Json{{"auctionId", auction["auctionId"]},
                    {"price", auction[isBuyNow ? "buyoutPrice" : "nextBid"]},
                    {"isBuyout", isBuyNow}}
            .dump();
    }

    std::vector<bool> outcomes;
};

TEST_F(BidJourney, ABidAndABuyOutSendTheirExactBodiesAndMoveTheCoins)
{
    const Json market = Market();
    const Json& first = market[0];
    ASSERT_EQ(first["auctionId"], kHugeId);
    const std::int64_t coins = Coins();
    const std::size_t bids = Send("GetAuctionBids")["details"].size();

    OpenBid(first, false);
    EXPECT_TRUE(app->Shows("\"Confirm your bid\""));
    EXPECT_TRUE(app->Shows("placeBidPrice"));
    ShotBoth("36-cards-place-bid");
    app->Tap("confirmBidButton");
    app->Expect("\"Bid placed\"");
    app->Absent("confirmBidButton");
    app->Wait(1);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(Bodies("BidOnAuction"), std::vector<std::string>{BidBody(first, false)}) << "the id arrives intact";
    EXPECT_EQ(Coins(), coins - first["nextBid"].get<std::int64_t>());

    app->Tap("myBidsTab");
    app->Expect(QString("\"%1 items\"").arg(bids + 1));

    // A buy-out says nothing of its own: the caller shows the card as bought.
    const auto bought = std::ranges::find_if(
        market, [](const Json& auction) { return auction["buyoutPrice"] > 0 && auction["auctionId"] != kHugeId; });
    ASSERT_NE(bought, market.end());
    OpenBid(*bought, true);
    EXPECT_TRUE(app->Shows("\"Buy it now?\""));
    app->Tap("confirmBidButton");
    app->Absent("confirmBidButton");
    app->Settle();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
    EXPECT_EQ(Bodies("BidOnAuction").back(), BidBody(*bought, true));
    EXPECT_EQ(Coins(), coins - first["nextBid"].get<std::int64_t>() - bought->at("buyoutPrice").get<std::int64_t>());
    EXPECT_EQ(lines.filter("[Toast] Bid placed").size(), 1) << "no toast for the buy-out";
}

TEST_F(BidJourney, EachRefusalIsShownAndKeepsTheCoins)
{
    const Json first = Market()[0];
    const std::int64_t coins = Coins();

    server.Refuse("Mobile_BidOnAuction", "You were outbid. Refresh the auction and try again.");
    OpenBid(first, false);
    app->Tap("confirmBidButton");
    app->Expect("\"You were outbid. Refresh the auction and try again.\"");
    ShotBoth("36-cards-place-bid-refused");
    app->Tap("button1");
    app->Absent("popupMessage");

    // The sandbox's own judgement: a bid of the price it had before the first is now below the next step.
    OpenBid(first, false);
    app->Tap("confirmBidButton");
    app->Settle();
    OpenBid(first, false);
    app->Tap("confirmBidButton");
    app->Expect("\"You are already the highest bidder.\"");
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Coins(), coins - first["nextBid"].get<std::int64_t>());
    EXPECT_TRUE(lines.filter("[Toast] Bid placed").size() == 1);
    app->Wait(1); // the warning slides in
    app->Tap("button1");

    // A request without an auction sends nothing, and its warning is what stays on screen.
    Json unnamed = first;
    unnamed["auctionId"] = 0;
    OpenBid(unnamed, false);
    app->Tap("confirmBidButton");
    app->Wait(1);
    EXPECT_TRUE(app->Shows("popupMessage"));
    EXPECT_FALSE(app->Shows("confirmBidButton"));
    EXPECT_EQ(Bodies("BidOnAuction").size(), 3u);
    EXPECT_EQ(outcomes.back(), false);
}

TEST_F(BidJourney, AnAbsentOrUnreadableAnswerIsNoBidPlaced)
{
    const Json first = Market()[0];
    const std::int64_t coins = Coins();
    // An envelope without its record, text that is no JSON, an empty body, a record without its status block, and
    // a refusal by its code alone.
    const std::pair<const char*, const char*> faults[] = {
        {"refuse", ""},
        {"norecord", ""},
        {"junk", ""},
        {"empty", ""},
        {"reply", R"({"responseInfo": {"tdfid": 1, "tdfclass": "Mobile_BidOnAuctionResponse",
                      "value": {"cardAwardItemList": []}}})"},
    };
    for (const auto& [fault, value] : faults) {
        SCOPED_TRACE(fault);
        server.Fault("Mobile_BidOnAuction", fault, value);
        outcomes.clear();
        OpenBid(first, false);
        app->Tap("confirmBidButton");
        app->Expect("popupMessage");
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        app->Wait(1); // the warning slides in
        app->Tap("button1");
        app->Absent("popupMessage");
    }
    EXPECT_TRUE(lines.filter("[Toast] Bid placed").isEmpty());
    EXPECT_EQ(Coins(), coins);
}

TEST_F(BidJourney, ADroppedConnectionOrADoubleTapNeverBidsTwice)
{
    const Json first = Market()[0];
    const std::int64_t coins = Coins();

    server.Fault("Mobile_BidOnAuction", "drop");
    OpenBid(first, false);
    app->Tap("confirmBidButton");
    app->Wait(3);
    app->Settle();
    EXPECT_EQ(Bodies("BidOnAuction").size(), 1u) << "a dropped answer is not asked again";
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(Coins(), coins);

    server.ClearRequests();
    trelm::PopupManager::Instance()->ClosePopupAndStopQueue();
    app->Settle();
    const QPointer<trelm::PopUpWindowBase> window = OpenBid(first, false);
    ASSERT_TRUE(window);
    app->Tap("confirmBidButton");
    try {
        app->Tap("confirmBidButton");
    } catch (const driver::Failure&) {
        // The window may be gone already; either way the second tap sends nothing.
    }
    if (auto* bid = qobject_cast<trelm::PlaceBidPopup*>(window.data()))
        bid->OnClick_Confirm();
    app->Settle();
    EXPECT_EQ(Bodies("BidOnAuction").size(), 1u);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_EQ(Coins(), coins - first["nextBid"].get<std::int64_t>());
}

} // namespace
