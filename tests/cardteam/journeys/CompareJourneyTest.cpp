#include "cardteam/journeys/AuctionJourney.h"

#include "cardteam/compare/CompareScreen.h"
#include "cardteam/shell/CardTeamShell.h"

#include "engine/widgets/Picture.h"

namespace {

/// A binder card compared with the other cards of its position, as a player turns through them.
class CompareJourney : public AuctionJourney {
protected:
    void OpenCompare()
    {
        OpenFirstBinderCard();
        app->Tap("compareButton");
        app->Expect("compareCarousel");
        app->Wait(1);
        screen = trelm::cardteam::FindAncestor<trelm::CompareScreen>(app->Find("compareCarousel"));
        ASSERT_NE(screen, nullptr);
    }

    QString Count() { return app->Find("compareCount")->property("text").toString(); }

    trelm::CompareScreen* screen = nullptr;
};

TEST_F(CompareJourney, TheCarouselTurnsUnderADragWithoutTheTabsAndNeverOffersTheCardItself)
{
    OpenCompare();
    const auto& data = *screen->compareStateData();
    ASSERT_GE(data.CompareCards.size(), 2u) << "the sandbox's positions hold several cards";
    for (const auto& card : data.CompareCards)
        EXPECT_NE(card->CardInstanceId, data.BaseCard->CardInstanceId);
    EXPECT_EQ(Count(), QString("1 / %1").arg(data.CompareCards.size()));
    EXPECT_EQ(screen->currentTopBarType(), int(trelm::CompareScreen::CompareType::Attributes));

    // A drag across the cards turns one card and leaves the tab alone.
    app->Drag("compareCarousel", -300, 0);
    app->Wait(1);
    EXPECT_EQ(Count(), QString("2 / %1").arg(data.CompareCards.size()));
    EXPECT_EQ(screen->currentTopBarType(), int(trelm::CompareScreen::CompareType::Attributes)) << "the tab stays";

    // On the statistics tab, turning one card asks for its statistics once at most.
    app->Tap("compareStatsTab");
    app->Wait(1);
    const auto asked = server.Requests("Mobile_GetStatsServiceStatData").size();
    app->Drag("compareCarousel", -300, 0);
    app->Wait(1);
    EXPECT_EQ(Count(), QString("3 / %1").arg(data.CompareCards.size()));
    EXPECT_EQ(screen->currentTopBarType(), int(trelm::CompareScreen::CompareType::Stats));
    EXPECT_LE(server.Requests("Mobile_GetStatsServiceStatData").size(), asked + 1);

    // A swipe below the cards still switches the tab.
    app->Drag("compareTabs", 300, 0);
    app->Wait(1);
    EXPECT_EQ(screen->currentTopBarType(), int(trelm::CompareScreen::CompareType::Equippables));
}

TEST_F(CompareJourney, BetweenTheTwoCardsStandsAWordAndNoControl)
{
    OpenCompare();
    const auto box = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const QRectF base = box(app->Find("compareBaseCard"));
    const QRectF carousel = box(app->Find("compareCarousel"));
    const QQuickItem* versus = app->Find("compareVersus");
    ASSERT_TRUE(versus);
    EXPECT_EQ(versus->property("text").toString(), "vs");
    EXPECT_GE(box(versus).left(), base.right());
    EXPECT_LE(box(versus).right(), carousel.left());

    // Nothing drawn in the gap between the cards looks for a tap: whatever a tap there reaches is no control.
    const QRectF gap(base.right(), base.top(), carousel.left() - base.right(), base.height());
    for (const QQuickItem* control : app->Controls())
        EXPECT_FALSE(gap.intersects(box(control))) << control->objectName().toStdString();
}

TEST_F(CompareJourney, EachChemistryShowsItsOwnIcon)
{
    OpenCompare();
    app->Tap("compareChemistryTab");
    app->Wait(2);
    const int rows = int(screen->baseChemistryRows().size() + screen->compareChemistryRows().size());
    int icons = 0;
    for (int row = 1; row <= rows; ++row) {
        const auto* icon = qobject_cast<engine::Picture*>(app->Find(QString("chemistryIcon[%1]").arg(row)));
        icons += icon && icon->HasImage();
    }
    EXPECT_GT(rows, 0) << "the cards compared have chemistries";
    EXPECT_EQ(icons, rows) << "every chemistry row shows the icon that the image server gave for it";
}

} // namespace
