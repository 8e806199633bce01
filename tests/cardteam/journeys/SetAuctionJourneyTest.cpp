/*
 * Drives the whole app through the sets screens: filling a set from its auction view, a set reply
 * without data, leaving the legend, and the filter sheet. The tests act through `app` and then
 * compare what is shown with the requests that `server` recorded, so a screen that looks right but
 * sends the wrong ids still fails. OpenFirstSet has to run before FirstEmpty, Progress and
 * FindAtAuction, which read or tap the set detail it opens.
 */
#include "cardteam/journeys/AuctionJourney.h"

#include "cardteam/sets/SetsLoader.h"

namespace {

using sandbox::Json;

/// A set's empty position filled from the market: the set's own auction view, a buy-out in the card detail, and the
/// bought card put straight into the position it was looked for.
class SetAuctionJourney : public AuctionJourney {
protected:
    /// The first set in the list.
    void OpenFirstSet()
    {
        app->Tap("setsTab");
        app->Expect("setsGrid");
        app->Wait(2);
        app->Tap("setTile[1]");
        app->Expect("setDetailGrid");
        app->Wait(2);
    }

    /// The first position that the player lacks, as the set detail shows it.
    const trelm::SetPositionTile& FirstEmpty()
    {
        // Reads the loader's tiles, not the scene, so the set detail must have finished loading.
        // The projection finds the first tile whose action is to add from auction.
        const auto& tiles = trelm::SetsLoader::Active()->setDetailLoader()->tiles();
        const auto empty =
            std::ranges::find(tiles, trelm::PlayerCardActionType::AddFromAuction, &trelm::SetPositionTile::action);
        // The function returns a reference, so a gtest ASSERT, which returns nothing, can't stop
        // it; throwing ends the test.
        if (empty == tiles.end())
            throw std::runtime_error("the set lacks no card");
        return **empty;
    }

    // Goes from the open set detail to the auction list. `button1` is a name that other popups
    // share, so the popup's text is awaited first to be sure the right one is tapped.
    void FindAtAuction()
    {
        app->Tap("setPositionEmpty");
        app->Expect("\"Find at auction\"");
        app->Wait(0.5);
        app->Tap("button1");
        app->Expect("setAuctionList");
        app->Wait(2);
    }

    QString Progress() { return app->Find("setDetailProgress")->property("text").toString(); }
};

TEST_F(SetAuctionJourney, ABuyOutFromTheSetsAuctionViewFillsTheSet)
{
    const std::int64_t coins = Coins();
    OpenFirstSet();
    const QString before = Progress();
    const trelm::SetPositionTile& empty = FirstEmpty();
    // Copied before the purchase, so that the later checks don't depend on the tile outliving the
    // change to its position.
    const int cardId = empty.card->CardId, slotId = empty.slotId, slotPosition = empty.slotPosition;
    const auto& set = trelm::SetsLoader::Active()->currentSetDetailsScreenData()->SlotData->cardSetData;
    const int setId = set->StaticData.CardSetId;

    // Drops the requests made while opening the set, which leaves only the auction view's own
    // search to compare.
    server.ClearRequests();
    FindAtAuction();
    const std::string search = Json{{"itemIds", {cardId}}}.dump();
    EXPECT_EQ(Bodies("SearchAuctions"), std::vector<std::string>{search});
    // The same search is repeated here to learn the price and instance id of the first auction,
    // the one that `auctionBid[1]` taps below.
    const Json auction = Send("SearchAuctions", {{"itemIds", {cardId}}})["details"][0];
    EXPECT_TRUE(app->Shows("setAuctionCount"));
    ShotBoth("58-packs-set-auction");

    app->Tap("auctionBid[1]");
    app->Expect("buyNowButton");
    app->Wait(1);
    app->Tap("buyNowButton");
    app->Expect("confirmBidButton");
    app->Wait(1);
    app->Tap("confirmBidButton");
    app->Expect("\"Add to set\"");
    app->Wait(1);
    // The price is taken exactly once: with 5000 coins and a buy-out of 1200, 3800 remain.
    EXPECT_EQ(Coins(), coins - auction["buyoutPrice"].get<std::int64_t>());
    app->Tap("button1");
    app->Expect("\"Card added to the set\"");
    app->Expect("setDetailGrid");
    app->Wait(2);

    // The bought card keeps its instance id, and goes to the position whose auctions were shown.
    const std::vector<std::string> added = Bodies("AddItemsToCardSet");
    ASSERT_EQ(added.size(), 1u);
    const Json sent = Json::parse(added[0]);
    EXPECT_EQ(sent["cardSetId"], setId);
    ASSERT_EQ(sent["itemsToAdd"].size(), 1u);
    // `itemsToAdd` is an object keyed by slot id, and JSON keys are text, so slot 3 is compared as
    // "3".
    EXPECT_EQ(sent["itemsToAdd"].begin().key(), std::to_string(slotId));
    const Json& position = sent["itemsToAdd"].begin().value()["cardSetSlotPositions"][0];
    EXPECT_EQ(position["CardInstanceId"], auction["card"]["cardInstanceId"]);
    EXPECT_EQ(position["SlotPosition"], slotPosition) << "counted within its slot";
    EXPECT_EQ(sent["autoComplete"], false);
    EXPECT_NE(Progress(), before);
    EXPECT_TRUE(app->Shows("setDetailGrid"));
}

TEST_F(SetAuctionJourney, ASetWhoseAnswerLacksItsDataSaysSoAndLeavesThePlayerAtTheSets)
{
    app->Tap("setsTab");
    app->Expect("setsGrid");
    app->Wait(2);
    server.Fault("Mobile_GetCardSetData", "norecord");
    app->Tap("setTile[1]");
    app->Expect("popupMessage");
    EXPECT_FALSE(app->Shows("loader"));
    app->Wait(1); // the popup slides in
    app->Tap("button1");
    app->Absent("popupMessage");
    app->Expect("setsGrid");
    EXPECT_FALSE(app->Shows("setDetailGrid"));
    // One request in all: the failed one must not be repeated behind the popup.
    EXPECT_EQ(server.Requests("Mobile_GetCardSetData").size(), 1u);

    // The list, back in front, is fetched again; then the next set opens as ever.
    app->Absent("loader", 30);
    app->Wait(1);
    app->Tap("setTile[1]");
    app->Expect("setDetailGrid");
}

TEST_F(SetAuctionJourney, BackClosesTheLegendOverASetAndOnlyThenLeavesTheSet)
{
    OpenFirstSet();
    app->Tap("setDetailLegend");
    app->Expect("setDetailLegendPanel");
    app->Back();
    app->Absent("setDetailLegendPanel");
    EXPECT_TRUE(app->Shows("setDetailGrid")) << "the set stays";
    // Counted before the second back, since returning to the list may fetch it again.
    EXPECT_TRUE(server.Requests("Mobile_GetCardSetsPage").size() == 1) << "the sets were not shown again";
    app->Back();
    app->Expect("setsGrid");
    app->Absent("setDetailGrid");
}

TEST_F(SetAuctionJourney, TheSetsFilterSheetOffersNoNameSearchThatItsRequestCouldNotCarry)
{
    app->Tap("setsTab");
    app->Expect("setsGrid");
    app->Wait(2);
    app->Tap("setsFilter");
    app->Expect("filterApply");
    app->Wait(1);
    // The sheet is known to be open by now; otherwise a missing name field would prove nothing.
    EXPECT_FALSE(app->Shows("filterItemName"));
    EXPECT_TRUE(app->Shows("\"Filters\""));
    ShotBoth("sets-filter-sheet");

    server.ClearRequests();
    app->Tap("\"Player\"");
    app->Wait(0.3);
    app->Tap("filterApply");
    app->Expect("setsGrid");
    app->Wait(2);
    const std::vector<std::string> pages = Bodies("GetCardSetsPage");
    ASSERT_FALSE(pages.empty());
    const Json page = Json::parse(pages.back())["deckPageRequestData"];
    EXPECT_FALSE(page["filterNodeList"].empty()) << "the filter went out";
    EXPECT_EQ(page["itemName"], "");
}

} // namespace
