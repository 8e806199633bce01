/*
 * Drives the binder scene by simulated drags, wheel turns and taps while the fixture decides when
 * each page reply lands. The constructor swaps the loader's page request for one that queues the
 * body and both callbacks in held; ServeOne takes the oldest, notes its body in sent and hands the
 * sandbox's reply to the callback. A test therefore opens the binder, checks what is queued, and
 * only then answers it. What was asked for is read from held or sent, and what became of the
 * answer from the loader, its grid and the drawn text.
 */
#include "cardteam/SandboxCardTeam.h"

#include "cardteam/binder/BinderCardGroup.h"
#include "cardteam/binder/BinderLoader.h"
#include "cardteam/list/FilterBarBase.h"
#include "records/cardteam/DeckPageSortType.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/list/DynamicScroll.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"

namespace trelm {
namespace {

/// The binder against the sandbox's gateway: every page request is held until the test serves it, as a network
/// would answer it a moment later.
class BinderTest : public SandboxCardTeam {
protected:
    // A request still waiting for its answer: the body, parsed so that single fields can be
    // compared, and the two callbacks, of which a test calls one.
    struct Held {
        sandbox::Json body;
        BinderLoader::OnPage onPage;
        BinderLoader::OnError onError;
    };

    BinderTest()
    {
        BinderLoader::SetPageRequest([this](const RequestBody& body, BinderLoader::OnPage onPage,
                                            BinderLoader::OnError onError) {
            held.push_back({sandbox::Json::parse(body.Text().toStdString()), std::move(onPage), std::move(onError)});
        });
    }
    // The hook is static and captures this fixture, so it is replaced by an empty one here;
    // otherwise a later request would push into a destroyed vector.
    ~BinderTest() override { BinderLoader::SetPageRequest({}); }

    // Enters as a plain browse and waits until the delayed first request has reached held. That
    // page is not served yet, so the caller starts with one request pending.
    BinderLoader* OpenBinder()
    {
        auto* binder = Open("binder/BinderScene.qml")->findChild<BinderLoader*>("binder");
        binder->OnEnterBinder(StateAdditionalData(EStateKey::BinderBrowse));
        driver->Wait(0.3);
        return binder;
    }

    /// Answers the oldest held request from the sandbox.
    void ServeOne()
    {
        // A fatal assertion in a helper leaves only the helper, so the calling test runs on with
        // the failure recorded; here it keeps front() from being reached on an empty vector.
        ASSERT_FALSE(held.empty());
        // Moved out and erased before the callback runs, because a callback that asked for another
        // page would push into held and invalidate a reference to its front.
        Held request = std::move(held.front());
        held.erase(held.begin());
        sent.push_back(request.body);
        request.onPage(Reply<BinderData>("Mobile_GetBinderPage", request.body));
        driver->Settle();
    }

    /// Scrolls the grid to its end, as a person would, by drags or by the wheel, until no further page comes.
    void PageToTheEnd(bool byWheel = false)
    {
        // Each round scrolls and then serves at most one page, and the round that ends the walk
        // must find nothing held. So at most 99 further pages fit before the walk fails instead of
        // running on.
        for (int guard = 0; guard < 100; ++guard) {
            if (byWheel) {
                // A turn of the wheel goes so far; it turns on until the next page is asked for, or no further.
                for (int turn = 0; turn < 10 && held.empty(); ++turn)
                    driver->Wheel("binderGridScroll", 4000);
            } else {
                driver->Drag("binderGridScroll", 0, -20000);
            }
            driver->Settle();
            if (held.empty())
                return;
            ServeOne();
        }
        FAIL() << "the binder never ended";
    }

    DynamicScroll* Grid(BinderLoader* binder) { return binder->auctionGridScroll(); }

    std::vector<Held> held;
    std::vector<sandbox::Json> sent;
};

// Pictures play no part in paging; a few hundred of them would only slow a test.
void SkipPictures()
{
    // Answers at once with a null image under the id that was asked for, so no card is left
    // waiting for its art.
    UICard::SetPictureLoader(
        [](const QString&, qint64 id, const QString&, UICard::PictureDone done) { done(QImage(), id); });
}

TEST_F(BinderTest, PagingReachesTheEndOfTheBinderOnceEachAndTheLastRowIsReachable)
{
    SkipPictures();
    BinderLoader* binder = OpenBinder();
    ASSERT_EQ(held.size(), 1u) << "the first page is asked for a moment after entry";
    // Compared as text, so a field added to the request fails the check just as a changed value
    // does.
    EXPECT_EQ(held[0].body.dump(), R"({"count":15,"filterNodeList":[],"offset":0,"sort":3})");
    ServeOne();
    const int total = binder->binderData().Total;
    // With more than 30 cards at 15 a page, at least two pages with cards follow the first.
    ASSERT_GT(total, 30);
    EXPECT_EQ(binder->offset(), 15);
    EXPECT_TRUE(driver->Shows("\"" + engine::FormatN0(total) + " items" + "\""));

    PageToTheEnd();
    std::vector<int> offsets;
    for (const auto& body : sent)
        offsets.push_back(body["offset"].get<int>());
    // The next offset is the number of cards received so far. With a total of 40 the offsets are
    // 0, 15, 30 and then 40, which is pushed separately; with 45 the loop itself already ends on
    // 45, so nothing is added.
    std::vector<int> expected;
    for (int offset = 0; offset <= total; offset += 15)
        expected.push_back(offset);
    if (total % 15 != 0)
        expected.push_back(total); // the page past the end, which comes back empty
    EXPECT_EQ(offsets, expected);
    EXPECT_EQ(binder->offset(), total);
    EXPECT_EQ(Grid(binder)->Count(), total);

    // A card that was paged twice counts once in the set and would leave its size short of total.
    std::set<qint64> ids;
    for (const auto& card : binder->binderData().Deck)
        ids.insert(card->CardInstanceId);
    EXPECT_EQ(int(ids.size()), total) << "no card twice, none missed";

    // The last card is drawn inside the window once scrolled to the end.
    driver->Drag("binderGridScroll", 0, -20000);
    driver->Settle();
    auto* last = Grid(binder)->TupleAt(total - 1);
    ASSERT_NE(last, nullptr);
    // The tile's own rectangle is mapped to scene coordinates so that its lower edge can be held
    // against the canvas height, with half a unit of slack for rounding.
    const QRectF shown = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    EXPECT_LE(shown.bottom(), application->Canvas().height() + 0.5);
    EXPECT_TRUE(last->isVisible());
}

TEST_F(BinderTest, TheWheelPagesTheBinderToItsEndAsADragDoes)
{
    SkipPictures();
    BinderLoader* binder = OpenBinder();
    ServeOne();
    const int total = binder->binderData().Total;
    ASSERT_GT(total, 30);

    PageToTheEnd(true);
    std::vector<int> offsets;
    for (const auto& body : sent)
        offsets.push_back(body["offset"].get<int>());
    // This also guards the reads of offsets[1] and offsets[2] below.
    ASSERT_GE(offsets.size(), 3u) << "more than one page follows the first";
    EXPECT_EQ(offsets[1], 15);
    EXPECT_EQ(offsets[2], 30);
    EXPECT_EQ(binder->offset(), total);
    EXPECT_EQ(Grid(binder)->Count(), total);
}

TEST_F(BinderTest, ACardRowShowsTheCardsItIsGivenAndHidesTheRest)
{
    BinderLoader* binder = OpenBinder();
    ServeOne();
    const auto& deck = binder->binderData().Deck;
    // The second fill below reaches as far as deck[4].
    ASSERT_GE(deck.size(), 5u);
    // The row is built on its own and filled by hand, so that a reuse can be played through
    // without scrolling a grid.
    auto* row =
        engine::Template(":/Trelm/CardTeam/binder/BinderCardGroupView.qml").Instantiate<BinderCardGroup>(binder);
    ASSERT_TRUE(row);
    driver->Settle();
    const auto& tiles = row->binderCards();
    ASSERT_EQ(tiles.size(), 3u);

    // Hands the row count cards starting at deck[from]. fill(0, 2, 3) gives deck[0] and deck[1] to
    // three columns and leaves the third without a card; fill(2, 3, 3) gives deck[2] to deck[4].
    const auto fill = [&](std::size_t from, std::size_t count, int index) {
        auto data = std::make_shared<BinderCardRow>();
        data->cards.assign(deck.begin() + std::ptrdiff_t(from), deck.begin() + std::ptrdiff_t(from + count));
        row->UpdateTuple(data, index);
        driver->Settle();
    };
    fill(0, 2, 3);
    EXPECT_EQ(row->index(), 3);
    EXPECT_EQ(tiles[0]->playerCard(), deck[0]);
    EXPECT_EQ(tiles[1]->playerCard(), deck[1]);
    EXPECT_FALSE(tiles[2]->isVisible()) << "a column without a card shows nothing";
    // The same row again with other cards, as a reused row is: it shows them, not what it held.
    fill(2, 3, 3);
    EXPECT_EQ(tiles[0]->playerCard(), deck[2]);
    EXPECT_TRUE(tiles[2]->isVisible());
    EXPECT_EQ(tiles[2]->playerCard(), deck[4]);
}

TEST_F(BinderTest, EachSortSendsItsCodeAndDescendingIsNotAscendingReversed)
{
    BinderLoader* binder = OpenBinder();
    ServeOne();
    // The first two fields are the indices set on the binder, the third is the code the request
    // must carry. In these rows order 1 goes with ascending and 0 with descending.
    struct Case {
        int type;
        int order;
        DeckPageSortType sort;
    };
    const Case cases[] = {
        {2, 1, DeckPageSortType::DECKPAGESORTTYPE_NAME_ASC},
        {2, 0, DeckPageSortType::DECKPAGESORTTYPE_NAME_DESC},
        {4, 0, DeckPageSortType::DECKPAGESORTTYPE_DISCARD_VALUE_DESC},
        {0, 1, DeckPageSortType::DECKPAGESORTTYPE_OVERALL_ASC},
    };
    for (const auto& each : cases) {
        // Packs both indices into one number, so type 2 with order 1 is traced as 21.
        SCOPED_TRACE(each.type * 10 + each.order);
        binder->SetSortTypeIndex(each.type);
        binder->SetSortOrderIndex(each.order);
        binder->RefreshScreen(true);
        // The reload sends its request after a delay. Each round serves its own request at the
        // end, so exactly one is held here.
        driver->Wait(0.3);
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].body["sort"], int(each.sort));
        EXPECT_EQ(held[0].body["offset"], 0);
        ServeOne();
    }
    // The last case: overall rating ascending. Ties keep the server's order, so compare ratings only.
    const auto& deck = binder->binderData().Deck;
    for (std::size_t i = 1; i < deck.size(); ++i)
        EXPECT_LE(deck[i - 1]->OverallRating(), deck[i]->OverallRating());
}

TEST_F(BinderTest, AReloadStartsAtTheFirstPageAndDropsEarlierReplies)
{
    BinderLoader* binder = OpenBinder();
    ServeOne();
    driver->Drag("binderGridScroll", 0, -20000);
    driver->Settle();
    ASSERT_EQ(held.size(), 1u) << "the second page is on its way";

    binder->RefreshScreen(true);
    binder->RefreshScreen(true);
    // The offset falls back at once, before the delayed request has gone out.
    EXPECT_EQ(binder->offset(), 0);
    driver->Wait(0.3);
    // held now has the old page at offset 15 in front and the new first page behind it, so serving
    // the oldest first makes the outdated reply arrive before the wanted one.
    ASSERT_EQ(held.size(), 2u) << "two reloads in a row ask for the first page once";
    EXPECT_EQ(held[1].body["offset"], 0);

    ServeOne(); // the late second page of before the reload
    // The outdated reply may neither add its cards nor move the offset, or the new first page
    // would no longer start an empty grid.
    EXPECT_EQ(Grid(binder)->Count(), 0);
    EXPECT_EQ(binder->offset(), 0);
    ServeOne();
    EXPECT_EQ(Grid(binder)->Count(), 15);
    EXPECT_EQ(binder->offset(), 15);
    EXPECT_FALSE(binder->emptyStateObject()->isVisible());
}

TEST_F(BinderTest, TheViewButtonCyclesItsIconButTheBinderStaysAGrid)
{
    BinderLoader* binder = OpenBinder();
    ServeOne();
    auto* bar = binder->filterBar();
    bar->Init(binder); // a second set-up binds nothing twice, or every press would count double
    std::vector<int> shown;
    for (int press = 0; press < 3; ++press) {
        driver->Tap("binderView");
        // Waits out the input lock that follows a press, so that the next tap counts.
        driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
        shown.push_back(bar->currentViewTypeIndex());
    }
    // One step a press through three indices, starting from 1. Had the second Init bound the
    // button again, two steps a press would give 0, 2, 1.
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(binder->ViewTypeIndex(), 1);
    EXPECT_TRUE(Grid(binder)->isVisible());
    ShotBoth("binder");
}

TEST_F(BinderTest, AnEmptyOrFailedFirstPageShowsItsPanelAndTheNextReloadHidesIt)
{
    BinderLoader* binder = OpenBinder();
    auto* panel = binder->emptyStateObject();
    struct Case {
        const char* what;
        std::function<void(Held&)> answer;
        const char* shown;
    };
    // A page without cards and a null page are both shown as no match; only the error path has a
    // text of its own.
    const Case cases[] = {
        {"empty", [](Held& request) { request.onPage(std::make_shared<BinderData>()); }, "Nothing matches yet"},
        {"none", [](Held& request) { request.onPage(nullptr); }, "Nothing matches yet"},
        {"failed",
         [](Held& request) {
             request.onError({"L_ServerErrorEmptyMsg", "down", 503, NetworkConfig::NetworkAPIs::getBinderPage});
         },
         "The server could not complete the request."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // The first round finds the request made on entry, each later round the one made by the
        // reload that closed the round before.
        ASSERT_EQ(held.size(), 1u);
        each.answer(held[0]);
        held.clear();
        driver->Settle();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(driver->Shows(QString("\"%1\"").arg(each.shown)));
        EXPECT_TRUE(driver->Shows("\"0 items\""));
        binder->RefreshScreen(true);
        EXPECT_FALSE(panel->isVisible()) << "a reload hides the panel";
        // Lets the reload's delayed request arrive: the next round answers it, and after the last
        // round the ServeOne below does.
        driver->Wait(0.3);
    }
    ServeOne();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Grid(binder)->Count(), 15);
}

TEST_F(BinderTest, ARestrictingEntryShowsJustThoseCardsAndRemembersWhereToReturn)
{
    // OpenBinder is not used, since it enters as a plain browse and waits; here the restricting
    // entry must come first and its request is expected without delay.
    auto* binder = Open("binder/BinderScene.qml")->findChild<BinderLoader*>("binder");
    auto some = std::make_shared<GetBinderPage_RestrictItemIds_PostBody>();
    // A list is set first, though empty, because the pushes below go through the arrow and need a
    // value to be there.
    some->restrictItemIds = std::vector<int>{};
    // Asked of the sandbox directly, so it passes through neither held nor sent and only supplies
    // card ids that exist.
    const auto firstFour = Reply<BinderData>("Mobile_GetBinderPage", {{"count", 4}, {"offset", 0}, {"sort", 3}});
    for (const auto& card : firstFour->Deck)
        some->restrictItemIds->push_back(card->CardId);
    binder->OnEnterBinder(StateAdditionalData(EStateKey::SetDetail, some));
    ASSERT_EQ(held.size(), 1u) << "sent at once";
    EXPECT_EQ(held[0].body["count"], 99);
    EXPECT_EQ(held[0].body["restrictItemIds"].size(), 4u);
    ServeOne();
    EXPECT_EQ(binder->backStateKey(), EStateKey::SetDetail);
    EXPECT_EQ(binder->offset(), 0);
    const int shown = Grid(binder)->Count();
    // The restriction is by CardId, not by instance, so the number of cards that come back is not
    // assumed to be four; the label is compared with the grid's own count.
    EXPECT_GE(shown, 1);
    EXPECT_TRUE(driver->Shows("\"" + engine::FormatN0(shown) + " items\"")) << "the count of the cards received";
}

TEST_F(BinderTest, TheFilterDotFollowsTheFilterAtTheNextFirstPage)
{
    BinderLoader* binder = OpenBinder();
    ServeOne();
    EXPECT_FALSE(binder->filterRedDot()->isVisible());
    for (const QString name : {"Calholt", ""}) {
        // The filter is edited in place through the returned reference. The second pass empties
        // the name again, which must take the dot away.
        binder->filterContainer().recentFilter().itemName = name;
        binder->RefreshScreen(true);
        driver->Wait(0.3);
        // Checked before the page is served, so the dot goes by the request and does not wait for
        // the reply.
        EXPECT_EQ(binder->filterRedDot()->isVisible(), !name.isEmpty());
        ServeOne();
    }
}

} // namespace
} // namespace trelm
