#include "cardteam/journeys/AuctionJourney.h"

#include "cardteam/sets/SetsLoader.h"

#include <QRegularExpression>

namespace {

using sandbox::Json;

/// A player card picked in a set's binder view: the window that confirms the addition shows the card's pages, and
/// the set shows the card placed.
class AddToSetPagesJourney : public AuctionJourney {
protected:
    /// From the sets, the first set's detail.
    void OpenSet()
    {
        app->Tap("setsTab");
        app->Expect("setsGrid");
        app->Wait(2);
        app->Tap("\"Rising Star\"");
        app->Expect("setDetailGrid");
        app->Wait(2);
    }

    /// Its suggested position, in the binder view that offers its cards.
    void OpenSetBinderView()
    {
        if (!app->Shows("setDetailGrid"))
            OpenSet();
        app->Tap("setPositionSuggested");
        app->Wait(1);
        app->Tap("button1");
        app->Expect("setBinderCard");
        app->Wait(2);
    }

    QString Progress() { return app->Find("setDetailProgress")->property("text").toString(); }
    double PageOffset() { return app->Find("addToSetPager")->property("contentX").toDouble(); }
    double PageWidth() { return app->Find("addToSetPager")->width(); }
};

TEST_F(AddToSetPagesJourney, APlayerCardsPagesShowItsFaceItsRatingsAndItsChemistryAndTurnBothWays)
{
    OpenSetBinderView();
    app->Tap("setBinderCard");
    app->Expect("addToSetPager");
    app->Wait(1);
    EXPECT_TRUE(app->Shows("\"Add to set\""));
    EXPECT_TRUE(app->Shows("\"Pick a card of yours that fits this place in the set.\""));
    EXPECT_FALSE(app->Shows("placeBidPrice")) << "an addition has no price";
    EXPECT_EQ(PageOffset(), 0);
    ShotBoth("38-cards-add-to-set");

    // A swipe turns to the back, with the measures and the eight ratings of the position.
    app->Drag("addToSetPager", -450, 0);
    app->Wait(1);
    EXPECT_DOUBLE_EQ(PageOffset(), PageWidth());
    const QString height = app->Find("addToSetHeight")->property("text").toString();
    const QString weight = app->Find("addToSetWeight")->property("text").toString();
    EXPECT_TRUE(QRegularExpression(R"(^HT \d' \d+"$)").match(height).hasMatch()) << height.toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^WT \d+ LBS$)").match(weight).hasMatch()) << weight.toStdString();
    EXPECT_TRUE(app->Shows("attributeName[8]"));
    EXPECT_FALSE(app->Shows("attributeName[9]"));
    ShotBoth("38-cards-add-to-set-ratings");

    // Another turns to the chemistry; a short slow drag back springs back; a quick one turns back by its speed, though
    // it moves the content less than half a page.
    app->Drag("addToSetPager", -450, 0);
    app->Wait(1);
    EXPECT_DOUBLE_EQ(PageOffset(), 2 * PageWidth());
    EXPECT_FALSE(app->Find("addToSetChemistry")->property("text").toString().isEmpty());
    ShotBoth("38-cards-add-to-set-chemistry");
    app->Drag("addToSetPager", 60, 0);
    app->Wait(1);
    EXPECT_DOUBLE_EQ(PageOffset(), 2 * PageWidth());
    app->Drag("addToSetPager", 450, 0);
    app->Wait(1);
    EXPECT_DOUBLE_EQ(PageOffset(), PageWidth());

    // Confirmed, the card goes to the set once.
    app->Tap("confirmBidButton");
    app->Expect("\"Card added to the set\"");
    EXPECT_EQ(server.Requests("Mobile_AddItemsToCardSet").size(), 1u);
}

TEST_F(AddToSetPagesJourney, ARefusalWithItsStatusAloneSaysWhyAndAnEmptyPageIsNoError)
{
    OpenSetBinderView();
    server.Fault(
        "Mobile_AddItemsToCardSet", "reply",
        R"({"responseInfo":{"value":{"responseData":{"uiErrorCode":1,"message":"That place was just filled"}}}})");
    app->Tap("setBinderCard");
    app->Expect("addToSetPager");
    app->Wait(1);
    app->Tap("confirmBidButton");
    app->Expect("\"That place was just filled\"");
    EXPECT_FALSE(app->Shows("\"Server Error\""));
    EXPECT_FALSE(app->Shows("\"Card added to the set\""));
    EXPECT_EQ(server.Requests("Mobile_AddItemsToCardSet").size(), 1u);
    app->Wait(1); // the popup slides in
    app->Tap("button1");
    app->Wait(1);

    // A page of sets that comes without its deck is an empty page.
    server.Fault("Mobile_GetCardSetsPage", "reply", R"({"responseInfo":{"value":{"total":0}}})");
    app->Back(); // to the set
    app->Wait(2);
    app->Back(); // to the list of sets, which loads again
    app->Expect("\"Nothing matches yet\"");
    EXPECT_FALSE(app->Shows("\"The server could not complete the request.\""));
    EXPECT_FALSE(app->Shows("button1")) << "no error popup";
}

TEST_F(AddToSetPagesJourney, ARedeemedSetsPopupStandsOverTheOverlayWhichStaysUntilItCloses)
{
    app->Tap("setsTab");
    app->Expect("setsGrid");
    app->Wait(2);
    app->Tap("\"Sunrise Medals\"");
    app->Expect("setDetailGrid");
    app->Wait(2);
    app->Tap("setRedeem");
    app->Expect("redeemConfirm");
    app->Wait(1);
    app->Tap("redeemConfirm");
    app->Expect("button1");
    app->Wait(1);
    app->Tap("button1");
    app->Expect("\"Set redeemed. Your rewards are ready.\"");
    app->Wait(1);
    EXPECT_NE(app->Find("loader"), nullptr) << "the overlay stays up behind the popup";
    app->Tap("button1"); // the popup's own button, above the overlay
    app->Expect("rewardGridPanel");
    app->Absent("loader");
}

TEST_F(AddToSetPagesJourney, ACardPlacedWhereOneWasSuggestedKeepsTheCountAndTurnsASuggestionIntoAPlacedCard)
{
    OpenSet();
    // Suggested cards count as filling their positions, so the count alone would not move.
    EXPECT_EQ(Progress(), "3/4");
    EXPECT_TRUE(app->Shows("\"1 placed · 2 suggested\""));
    const auto& set = trelm::SetsLoader::Active()->currentSetDetailsScreenData()->SlotData->cardSetData;
    const int setId = set->StaticData.CardSetId;

    server.ClearRequests();
    OpenSetBinderView();
    app->Tap("setBinderCard");
    app->Expect("addToSetPager");
    app->Wait(1);
    app->Tap("confirmBidButton");
    app->Expect("\"Card added to the set\"");
    app->Expect("setDetailGrid");
    // The notice leaves the set's bar, name and progress in sight while it shows.
    ASSERT_TRUE(app->WaitFor([&] { return app->Shows("setDetailProgress"); }, 10));
    const QQuickItem* notice = app->Find("\"Card added to the set\"");
    ASSERT_TRUE(notice);
    const auto drawn = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    for (const char* name : {"backButton", "titleText", "setDetailTitle", "setDetailProgress", "setDetailPlaced"}) {
        const QQuickItem* item = app->Find(name);
        ASSERT_TRUE(item) << name;
        EXPECT_FALSE(drawn(notice->parentItem()).intersects(drawn(item))) << name << " lies under the toast";
    }
    app->Wait(3);

    const std::vector<std::string> added = Bodies("AddItemsToCardSet");
    ASSERT_EQ(added.size(), 1u);
    const Json position = Json::parse(added[0])["itemsToAdd"].begin().value()["cardSetSlotPositions"][0];
    const Json placed = Send("GetCardSetData", {{"cardSetId", setId}})["cardSetData"]["slots"];
    const bool isPlaced = std::ranges::any_of(placed.items(), [&](const auto& slot) {
        return std::ranges::any_of(slot.value()["cardSetSlotPositions"], [&](const Json& each) {
            return each["cardInstanceId"] == position["CardInstanceId"] && !each["isSuggestion"].get<bool>();
        });
    });
    EXPECT_TRUE(isPlaced) << "the card is in the set";
    EXPECT_EQ(Progress(), "3/4");
    EXPECT_TRUE(app->Shows("\"2 placed · 1 suggested\""));
    ShotBoth("54c-packs-set-detail-placed");
}

} // namespace
