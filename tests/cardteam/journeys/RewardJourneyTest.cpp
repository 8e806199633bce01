/*
 * Opens packs in the running app and checks the two ways their cards are met: a grid of cards won,
 * and a draft whose cards are picked from a carousel round by round. Grid tests go through
 * OpenPack and measure tiles in scene coordinates or open a card's detail. The draft test starts
 * with OpenDraft, which sets the reward member that AwaitFocusedCard and NextCard depend on. After
 * each turn of the carousel the test waits for the front card to be face up and input to be on
 * again, because an earlier drag or tap could be lost.
 */
#include "cardteam/journeys/AuctionJourney.h"

#include "cardteam/packs/PackCardTupple.h"
#include "cardteam/packs/PackUICard.h"
#include "cardteam/reward/RewardScreen.h"
#include "cardteam/shell/CardTeamShell.h"

#include "engine/input/Input.h"

#include <QPointer>

namespace {

/// The cards won, from a pack or a set, as the player meets them after the opening.
class RewardJourney : public AuctionJourney {
protected:
    // Goes from the name's label up to its pack and down to that pack's tile, so the tap lands on
    // the pack named. A failed assertion here ends only this helper, not the test that called it.
    void TapPack(const QString& name)
    {
        app->Tap("packsTab");
        app->Expect("packsGrid");
        app->Wait(2);
        // The pack's name stands under its wrapper, which takes the tap.
        auto* pack = trelm::cardteam::FindAncestor<trelm::PackCardTupple>(app->Find("\"" + name + "\""));
        ASSERT_TRUE(pack) << name.toStdString();
        app->Tap(pack->findChild<QQuickItem*>("packTile"));
    }

    void OpenPack(const QString& name)
    {
        TapPack(name);
        app->Expect("rewardGridPanel", 30);
        app->Wait(2); // the cards spread out
    }

    // Found through the grid, so it can be used only while the grid is on show; the draft's screen
    // is found through its carousel instead.
    trelm::RewardScreen* Reward()
    {
        return trelm::cardteam::FindAncestor<trelm::RewardScreen>(app->Find("rewardGrid"));
    }

    /// Opens a draft pack, and waits for the first card of its round to turn over.
    void OpenDraft(const QString& name)
    {
        TapPack(name);
        app->Expect("rewardDraftPanel", 30);
        // Set before the wait below, which dereferences it.
        reward = trelm::cardteam::FindAncestor<trelm::RewardScreen>(app->Find("rewardCarousel"));
        ASSERT_TRUE(reward);
        AwaitFocusedCard();
    }

    /// The card in front of the carousel, once it is face up and the screen takes taps again.
    trelm::PackUICard* AwaitFocusedCard()
    {
        // Renewed at each poll, so after a timeout it holds the last card seen, which may be null
        // or still face down. The failed expectation does not stop the test.
        trelm::PackUICard* card = nullptr;
        EXPECT_TRUE(app->WaitFor(
            [&] {
                card = dynamic_cast<trelm::PackUICard*>(reward->fantasyPackRewardScroll()->FocusedCard());
                return card && card->isCardRevealed() && !card->isRevealing() && engine::input::IsEnabled();
            },
            5))
            << "the card in front turns over";
        app->Wait(0.3);
        return card;
    }

    /// Slides the slider on show to its end.
    void Slide(const QString& slider)
    {
        // The drag is meant to be longer than the track, so the thumb reaches the end whatever the
        // slider's width.
        app->Drag(slider + "Thumb", 1000, 0);
        app->Wait(0.3);
    }

    void NextCard()
    {
        // A drag to the left brings the next card to the front; the same distance to the right
        // brings the previous one back.
        app->Drag("rewardCarousel", -320, 0);
        AwaitFocusedCard();
    }

    // Shows is asked first, so that a slider which is away gives false and is never dereferenced.
    // One that is shown but disabled gives false too.
    bool IsLive(const QString& slider) { return app->Shows(slider) && app->Find(slider)->isEnabled(); }

    // A QPointer turns null by itself when the screen is destroyed, so it does not dangle after
    // the screen closes.
    QPointer<trelm::RewardScreen> reward;

    /// The shown tiles of the grid, in the scene's frame.
    std::vector<QRectF> Tiles()
    {
        std::vector<QRectF> tiles;
        // Names count from 1, and the loop ends at the first number that finds nothing.
        for (int i = 1; QQuickItem* tile = app->Find(QString("rewardCard[%1]").arg(i)); ++i)
            tiles.push_back(tile->mapRectToScene(tile->boundingRect()));
        return tiles;
    }

    QRectF Scene(const QString& target)
    {
        QQuickItem* item = app->Find(target);
        // An absent item gives an empty rectangle, which no grid contains, so the layout checks
        // fail instead of crashing.
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }
};

TEST_F(RewardJourney, TheCardsWonFillTheGridByTheirNumberAndTurnOverFromBeneathThemselves)
{
    struct Case {
        const char* pack;
        std::size_t cards;
        int columns;
    };
    for (const Case& each : {Case{"Diamond Player", 1, 1}, Case{"Ruby Duo", 2, 2}, Case{"Gold Pack", 6, 3}}) {
        SCOPED_TRACE(each.pack);
        OpenPack(each.pack);
        const QRectF grid = Scene("rewardGrid");
        const std::vector<QRectF> tiles = Tiles();
        ASSERT_EQ(tiles.size(), each.cards);
        std::set<int> columns;
        // Each starts at the opposite edge of the grid, so the first tile replaces both.
        double left = grid.right(), right = grid.left();
        for (const QRectF& tile : tiles) {
            // Tiles in one column share a left edge, so the distinct rounded edges count the
            // columns: six cards in two rows of three give three.
            columns.insert(int(std::lround(tile.left())));
            left = std::min(left, tile.left());
            right = std::max(right, tile.right());
            EXPECT_TRUE(grid.contains(tile)) << "every card shows whole";
        }
        EXPECT_EQ(int(columns.size()), each.columns);
        // The width is shared among the columns; a single card takes three fifths of it.
        const double share = each.columns == 1 ? 0.6 : 0.9 / each.columns;
        // The last factor leaves a tenth for spacing: one card must be wider than 0.54 of the
        // grid, each of two wider than 0.405, each of three wider than 0.27.
        EXPECT_GT(tiles[0].width(), grid.width() * share * 0.9);
        EXPECT_NEAR((left + right) / 2, grid.center().x(), 2) << "the cards stand in the middle";
        for (int i = 1; i <= int(each.cards); ++i) {
            const QRectF flip = Scene(QString("rewardCardFlipDisc[%1]").arg(i));
            const QRectF& tile = tiles[std::size_t(i - 1)];
            EXPECT_TRUE(flip.top() >= tile.bottom() && flip.left() >= tile.left() && flip.right() <= tile.right())
                << "the turn-over button sits under its card, clear of its crest";
            EXPECT_TRUE(grid.contains(flip)) << "and in the grid, not cut off at its edge";
        }
        // Confirming leads back to the packs, where the next case begins.
        app->Tap("rewardConfirm");
        app->Expect("packsGrid");
        app->Wait(1);
    }
}

TEST_F(RewardJourney, AWonCardOpensItsDetailAndTheGridComesBack)
{
    OpenPack("Ruby Duo");
    // This local hides the fixture's member of the same name, which only OpenDraft sets.
    const QPointer<trelm::RewardScreen> reward = Reward();
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->rewardCards().size(), 2u);
    auto* tile = trelm::cardteam::FindAncestor<trelm::PackUICard>(app->Find("rewardCard[2]"));
    ASSERT_TRUE(tile);
    // Taken before the tap, so the names can be compared without going back to the tile once the
    // detail covers the grid.
    const auto card = tile->playerCard();
    app->Tap("rewardCard[2]");
    app->Expect("detailTabs");
    const QStringList texts = app->VisibleTexts();
    EXPECT_TRUE(texts.contains(card->FirstName) && texts.contains(card->SecondName))
        << "the detail of the card tapped: " << texts.join(" | ").toStdString();
    EXPECT_TRUE(server.Requests("Mobile_MakeDraftPackPicks").empty()) << "a card won is no pick";

    app->Back();
    app->Expect("rewardGridPanel");
    app->Wait(1);
    EXPECT_EQ(Tiles().size(), 2u) << "the grid is drawn again";
    app->Tap("rewardConfirm");
    app->Expect("packsGrid");
}

TEST_F(RewardJourney, TheDraftsSliderSpeaksOfTheCardInFrontAndARefusedRoundIsPickedAfresh)
{
    OpenDraft("Night Shift Draft");
    // An assertion that fails inside OpenDraft returns only from there; without this check the
    // test would go on with a null reward.
    ASSERT_FALSE(HasFatalFailure());
    // Asked anew at each use, because every turn of the carousel puts another card in front.
    const auto focused = [this] {
        return dynamic_cast<trelm::PackUICard*>(reward->fantasyPackRewardScroll()->FocusedCard());
    };
    // A round takes two picks. The carousel moves on after each, so the loop ends with an unpicked
    // third card in front.
    for (int pick = 0; pick < 2; ++pick) {
        ASSERT_TRUE(IsLive("rewardPickSlider"));
        Slide("rewardPickSlider");
        ASSERT_TRUE(focused()->currentState());
        EXPECT_TRUE(IsLive("rewardUnpickSlider")) << "a picked card in front is offered back";
        EXPECT_FALSE(app->Shows("rewardPickSlider"));
        NextCard();
    }

    // The round's picks are made: the next card can be picked neither by the slider nor by a tap.
    EXPECT_TRUE(app->Shows("\"All picks made\""));
    EXPECT_FALSE(IsLive("rewardPickSlider"));
    // A tap on the card is the other way to pick, so it is tried as well; the count must stay at
    // two.
    app->Tap(focused()->findChild<QQuickItem*>("rewardCard"));
    app->Wait(0.3);
    EXPECT_FALSE(focused()->currentState());
    EXPECT_EQ(reward->roundSelectedCards().size(), 2u);
    ShotBoth("draft-picks-made");

    // Back to the last pick: given back by its slider, and picked again.
    app->Drag("rewardCarousel", 320, 0);
    AwaitFocusedCard();
    ASSERT_TRUE(focused()->currentState());
    ShotBoth("draft-picked-card");
    Slide("rewardUnpickSlider");
    EXPECT_FALSE(focused()->currentState());
    EXPECT_EQ(reward->roundSelectedCards().size(), 1u);
    EXPECT_TRUE(IsLive("rewardPickSlider")) << "the round has room again";
    // The button for the next round goes as soon as a pick is missing, and is back after the
    // second pick is made again.
    app->Absent("rewardNextRound");
    Slide("rewardPickSlider");
    ASSERT_TRUE(focused()->currentState());

    // A refused round comes back as it was, with no picks: they are made afresh before it is sent again.
    server.Fault("Mobile_MakeDraftPackPicks", "refuse");
    app->Tap("\"Next round\"");
    app->Expect("popupMessage");
    EXPECT_FALSE(app->Shows("\"Next round\"")) << "a refusal, even without words, is no next round";
    app->Wait(1);
    app->Tap("button1");
    app->Absent("popupMessage");
    // The refusal empties the picks but keeps the round at 1. The single request shows that
    // closing the popup sends nothing again.
    EXPECT_TRUE(reward->roundSelectedCards().empty());
    EXPECT_EQ(reward->roundInfo()->currentRound, 1);
    app->Absent("rewardNextRound");
    EXPECT_TRUE(app->Shows("rewardDraftPanel"));
    ASSERT_EQ(server.Requests("Mobile_MakeDraftPackPicks").size(), 1u);

    AwaitFocusedCard();
    std::vector<int> again;
    // The ids are noted in the order of picking. The carousel moves only after the first pick, as
    // no third card is needed this time.
    for (int pick = 0; pick < 2; ++pick) {
        EXPECT_FALSE(focused()->currentState()) << "no mark is left of the refused picks";
        Slide("rewardPickSlider");
        again.push_back(focused()->playerCard()->CardId);
        if (pick == 0)
            NextCard();
    }
    app->Tap("\"Next round\"");
    app->Absent("rewardNextRound");
    ASSERT_TRUE(app->WaitFor([this] { return reward->roundInfo()->currentRound == 2; }, 5));
    const auto sent = server.Requests("Mobile_MakeDraftPackPicks");
    ASSERT_EQ(sent.size(), 2u);
    // Index 1 is the second sending; index 0 was refused. Its list must equal the fresh picks in
    // order, so an id left over from the refused round would show.
    EXPECT_EQ(sandbox::Json::parse(sent[1].payload)["pickList"].get<std::vector<int>>(), again);
}

} // namespace
