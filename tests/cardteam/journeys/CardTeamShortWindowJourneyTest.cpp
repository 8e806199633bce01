#include "cardteam/journeys/AuctionJourney.h"
#include "engine/theme/Theme.h"

#include <QQuickWindow>

#include <vector>

namespace {

/// The card-team screens in a tablet-shaped window, drawn at a phone's scale with more canvas to show.
class CardTeamShortWindowJourney : public AuctionJourney {
protected:
    CardTeamShortWindowJourney() { windowSize = {768, 1024}; }
};

TEST_F(CardTeamShortWindowJourney, TheScreensKeepWhatTheyShowInsideTheirPlaces)
{
    // An auction's card stands whole above the bid panel.
    app->Tap("auctionBid[1]");
    app->Expect("detailCard");
    app->Wait(1);
    EXPECT_LE(Box("detailCard").bottom(), Box("bidPanel").top());
    app->Back();
    app->Expect("browseList");
    app->Wait(2);

    // The market's grid of three fits the width.
    app->Tap("browseView");
    app->Wait(2);
    EXPECT_LE(Box("AuctionCardGridView_3").right(), application->Window().width());
    // The wider canvas gains the grid a column in the first row rather than drawing three cards larger.
    EXPECT_EQ(Box("AuctionCardGridView_4").top(), Box("AuctionCardGridView_1").top());
    EXPECT_LE(Box("AuctionCardGridView_1").width(), application->Window().width() / 4);

    // A set with two lines of description and a badge keeps its title and progress within its tile.
    app->Tap("setsTab");
    app->Expect("setsGrid");
    app->Wait(2);
    EXPECT_GE(Box("setTitle").top(), Box("setTile").top());
    EXPECT_LE(Box("setProgress").bottom(), Box("setTile").bottom());
    // One set tile to a row at its own width, centred.
    EXPECT_NEAR(Box("setTile").center().x(), application->Window().width() / 2.0, 1);
}

TEST_F(CardTeamShortWindowJourney, TheFilterSheetKeepsTheReadableColumnAndTheDetailFitsItsTabs)
{
    const double window = application->Window().width();
    app->Tap("binderTab");
    app->Expect("binderGrid");
    app->Wait(2);
    app->Tap("binderFilter");
    app->Expect("binderFilterSheet", 30);
    app->Wait(1);
    // As wide as the card detail that it covers, centred.
    const double column = engine::Theme::Get().property("column").toDouble() * application->Scale();
    EXPECT_NEAR(Box("binderFilterSheet").width(), column, 1);
    EXPECT_NEAR(Box("binderFilterSheet").center().x(), window / 2, 1);
    app->Back();
    app->Expect("binderGrid");
    app->Wait(1);

    // The window has room for every tab of the card detail: the strip shows them all, none cut at an edge.
    app->Tap("cardSecondName[1]");
    app->Expect("binderPanel", 30);
    app->Wait(1);
    const QRectF shown = Box("detailTabScroll");
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), window);
    int shownTabs = 0;
    for (const char* tab : {"infoTab", "recentSalesTab", "activeSalesTab", "attributesTab", "equippablesTab",
                            "vsStarterTab", "statsTab"}) {
        if (!app->Find(tab)) // a tab this card has no use for is not shown
            continue;
        ++shownTabs;
        const QRectF box = Box(tab);
        EXPECT_GE(box.left(), shown.left()) << tab;
        EXPECT_LE(box.right(), shown.right()) << tab;
    }
    EXPECT_GE(shownTabs, 5);
}

TEST_F(CardTeamShortWindowJourney, AResizedWindowRefitsTheGridsColumns)
{
    app->Tap("binderTab");
    app->Expect("binderGrid");
    app->Wait(2);
    const auto columns = [&] {
        int count = 1;
        while (app->Find(QString("UICardView_%1").arg(count + 1)) &&
               Box(QString("UICardView_%1").arg(count + 1)).top() == Box("UICardView_1").top())
            ++count;
        return count;
    };
    const int tall = columns();
    application->Resize({1280, 800});
    app->Wait(1);
    const int wide = columns();
    EXPECT_GT(wide, tall) << "a landscape window stands more cards to a row";
    EXPECT_LE(Box(QString("UICardView_%1").arg(wide)).right(), application->Window().width());
    application->Resize({405, 877});
    app->Wait(1);
    EXPECT_EQ(columns(), 3) << "a phone's window is back to the phone's grid";
}

TEST_F(CardTeamShortWindowJourney, TheCardsWonShowTheirFirstRowWithItsTurnOverButtons)
{
    app->Tap("packsTab");
    app->Expect("packsGrid", 30);
    app->Wait(2);
    app->Tap("packTile");
    app->Expect("rewardGridPanel", 30);
    app->Wait(2); // the cards are dealt out
    // The first row's buttons turn their cards over where they are drawn, not cut off by the top of the grid.
    for (int card = 1; card <= 3; ++card) {
        QQuickItem* tile = app->Find(QString("PackUICardView_%1").arg(card));
        ASSERT_TRUE(tile) << card;
        auto* flip = tile->findChild<QQuickItem*>("rewardCardFlip");
        ASSERT_TRUE(flip) << card;
        app->Tap(flip);
        app->Wait(0.5);
        EXPECT_TRUE(tile->property("isShowingBack").toBool()) << card;
    }
}

} // namespace

namespace {

/// The smallest phone window: the least room between a screen's counters and its controls.
class CardTeamSmallWindowJourney : public AuctionJourney {
protected:
    CardTeamSmallWindowJourney() { windowSize = {360, 640}; }
};

TEST_F(CardTeamSmallWindowJourney, TheDraftsCardsStandClearOfItsRings)
{
    app->Tap("packsTab");
    app->Expect("packsGrid", 30);
    app->Wait(2);
    app->Tap("packTile[2]");
    app->Expect("rewardDraftPanel", 30);
    app->Wait(8); // the offer is dealt onto the carousel
    const QQuickItem* rings = app->Find("rewardRounds");
    ASSERT_TRUE(rings);
    const QQuickItem* counters = rings->parentItem()->parentItem(); // both rings with their labels
    const double countersBottom = counters->mapRectToScene(counters->boundingRect()).bottom();
    const auto cards = app->Find("rewardCarousel")->findChildren<QQuickItem*>("rewardCard");
    ASSERT_FALSE(cards.empty());
    for (const QQuickItem* card : cards)
        EXPECT_GE(card->mapRectToScene(card->boundingRect()).top(), countersBottom);
}

} // namespace

namespace {

/// A phone's window made wide: the auction lists flow into columns under a bar whose tools keep to their edges.
class CardTeamWideWindowJourney : public AuctionJourney {
protected:
    /// The columns of the list's first line of auctions.
    int Columns(const QString& list)
    {
        std::vector<QRectF> rows;
        for (const QQuickItem* row : app->Find(list)->findChildren<QQuickItem*>()) {
            if (row->objectName().startsWith("AuctionCardView_") && row->isVisible())
                rows.push_back(row->mapRectToScene(row->boundingRect()));
        }
        return ColumnsInFirstLine(rows, Box(list));
    }

    /// The bar's count and tools stand within the list's edges, the tools against its right one.
    void ExpectToolsOnTheEdges(const QString& name)
    {
        const QRectF list = Box(name + "List");
        const QRectF tools = Box(name + "Tools");
        if (app->Find(name + "Count")) { // the market counts nothing
            EXPECT_GE(Box(name + "Count").left(), list.left());
        }
        EXPECT_LE(tools.right(), list.right());
        EXPECT_GE(tools.right(), list.right() - Box(name + "Sort").width() / 2);
    }
};

TEST_F(CardTeamWideWindowJourney, TheAuctionListsFlowIntoColumnsWithTheirToolsOnTheirEdges)
{
    EXPECT_EQ(Columns("browseList"), 1) << "a phone holds one column";
    application->Resize({1280, 800});
    app->Wait(1);
    EXPECT_GE(Columns("browseList"), 3);
    EXPECT_GE(Box("browseList").width(), application->Window().width() * 0.9);
    ExpectToolsOnTheEdges("browse");

    // The grid takes the whole width, and the tools go to its edge.
    app->Tap("browseView");
    app->Wait(2);
    const double window = application->Window().width();
    EXPECT_LE(Box("browseTools").right(), window);
    EXPECT_GE(Box("browseTools").right(), window - Box("browseSort").width() / 2);

    for (const char* tab : {"myAuctionsTab", "myBidsTab"}) {
        app->Tap(tab);
        app->Wait(2);
        const QString name = QString(tab).chopped(3);
        EXPECT_GE(Columns(name + "List"), 2) << tab;
        ExpectToolsOnTheEdges(name);
    }
}

} // namespace
