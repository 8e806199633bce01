/*
 * Runs the auction screen with the gateway's sender replaced, so that a request waits in a queue
 * until the test answers it with a sandbox reply, a hand-made one or an error. Enter opens a tab
 * and waits past the delay before its first request, and ServeOne answers the oldest one waiting.
 * The tests then read the loader's shown auctions, its filter bar and its empty panel. Holding the
 * requests lets a test choose when a reply arrives, which the timed reload and the late reply
 * depend on.
 */
#include "cardteam/SandboxCardTeam.h"

#include "cardteam/auctions/AuctionScreen.h"
#include "cardteam/list/CardTeamGateway.h"
#include "shell/utility/ConstantData.h"
#include "ui/list/EmptyStateScreen.h"

#include "engine/widgets/Label.h"

namespace trelm {
namespace {

using ConstantData::SortTypeAuction;

/// The auction house against the sandbox's gateway: every request is held until the test serves it.
class AuctionLoaderTest : public SandboxCardTeam {
protected:
    // A request as the sender received it: the command's name and parsed body for checking, and
    // the two callbacks through which the test can let it succeed or fail.
    struct Held {
        std::string command;
        sandbox::Json body;
        CardTeamGateway<AuctionData>::OnReply onReply;
        CardTeamGateway<AuctionData>::OnError onError;
    };

    AuctionLoaderTest()
    {
        // Replaces the base fixture's loader, which fetches over HTTP, with one that answers at
        // once with an empty picture. The base destructor clears whichever loader is set.
        UICard::SetPictureLoader(
            [](const QString&, qint64 id, const QString&, UICard::PictureDone done) { done(QImage(), id); });
        // Set before the screen is opened, so that no request of the screen can go out by another
        // sender.
        CardTeamGateway<AuctionData>::SetSender([this](NetworkConfig::NetworkAPIs api, const RequestBody& body,
                                                       CardTeamGateway<AuctionData>::OnReply onReply,
                                                       CardTeamGateway<AuctionData>::OnError onError) {
            held.push_back({NetworkConfig::FindMethodConfig(api)->commandName.toStdString(),
                            sandbox::Json::parse(body.Text().toStdString()), std::move(onReply), std::move(onError)});
        });
        screen = Open("auctions/AuctionScreenScene.qml")->findChild<AuctionScreen*>("auctionScreen");
    }
    ~AuctionLoaderTest() override { CardTeamGateway<AuctionData>::SetSender({}); }

    // Moves the bar and the screen to the tab, then waits a tenth of a second longer than the
    // first request's delay, so that the request is already held on return. Calling it again for
    // the same tab counts as a re-entry and sends a new request.
    AuctionLoader* Enter(AuctionSubState tab, const StateAdditionalData& data = StateAdditionalData(EStateKey::Menu))
    {
        screen->topNavigationBar()->NavigateTo(int(tab));
        screen->SwitchAuctionSubState(tab, true, true, data);
        driver->Wait(AuctionLoader::kFirstRequestSeconds + 0.1);
        // The tab's number is the index into the array, which relies on AuctionSubState counting
        // Browse, MyAuction and MyBid from 0 in that order.
        return screen->LoaderOf(
            std::array{EStateKey::AuctionHubBrowse, EStateKey::MyAuction, EStateKey::MyBid}[int(tab)]);
    }

    /// Answers the oldest held request from the sandbox.
    void ServeOne()
    {
        // A failed assertion here ends only this helper; the calling test runs on.
        ASSERT_FALSE(held.empty());
        // Taken out of the queue before it is answered: a request sent while the reply is handled
        // would be appended to held and could move its elements in memory.
        Held request = std::move(held.front());
        held.erase(held.begin());
        request.onReply(Reply<AuctionData>(request.command, request.body));
        driver->Settle();
    }

    // A hidden panel gives an empty text, so a match with a message proves both that the panel
    // shows and what it says.
    static QString EmptyText(AuctionLoader* loader)
    {
        return loader->emptyStateObject()->isVisible() ? loader->emptyStateObject()->emptyStateText()->Text() : "";
    }

    AuctionScreen* screen = nullptr;
    std::vector<Held> held;
};

TEST_F(AuctionLoaderTest, BrowseOpensAscendingByTimeLeftInTheListAndDropsEndedAuctions)
{
    AuctionLoader* browse = Enter(AuctionSubState::Browse);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].command, "Mobile_SearchAuctions");
    EXPECT_EQ(held[0].body.dump(), R"({"filters":[],"itemName":""})");
    ServeOne();
    EXPECT_EQ(browse->SortTypeIndex(), int(SortTypeAuction::TIME_REMAINING));
    EXPECT_EQ(browse->ViewTypeIndex(), 0);
    EXPECT_TRUE(browse->auctionVerticalScroll()->isVisible());
    const auto& shown = browse->ShownAuctions();
    // Keeps the loop below from passing on an empty or very short list.
    ASSERT_GT(shown.size(), 10u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GT(shown[i]->SecondsRemaining, 0);
        if (i > 0) {
            // Equal times are allowed, as two auctions may end in the same second.
            EXPECT_LE(shown[i - 1]->SecondsRemaining, shown[i]->SecondsRemaining);
        }
    }
}

} // namespace
} // namespace trelm

namespace trelm {
namespace {

TEST_F(AuctionLoaderTest, EverySortIsStableAndDescendingIsNotAscendingReversed)
{
    AuctionLoader* browse = Enter(AuctionSubState::Browse);
    ServeOne();
    // Without captures these lambdas convert to the plain function pointer in the case table, and
    // the cast to qint64 gives both the same signature.
    const auto bids = [](const AuctionDetail& auction) { return qint64(auction.NumberOfBids); };
    const auto price = [](const AuctionDetail& auction) { return qint64(auction.CurrentBid); };
    const struct {
        SortTypeAuction sort;
        qint64 (*key)(const AuctionDetail&);
    } cases[] = {{SortTypeAuction::NUMBER_OF_BIDS, bids}, {SortTypeAuction::PRICE, price}};
    for (const auto& each : cases) {
        // Equal keys keep the order of the time-left sort before them, whichever way the sort goes.
        for (const int order : {0, 1}) {
            // Order 1 is ascending and 0 descending. Sorting by time left first lays down the
            // order that ties must keep: of two auctions with 3 bids each, ending in 40 and 90
            // seconds, the one with 40 comes first both ways. Reversing the ascending result would
            // put 90 first.
            browse->SortAuctionData(int(SortTypeAuction::TIME_REMAINING), 1, false);
            browse->SortAuctionData(int(each.sort), order, false);
            const auto& shown = browse->ShownAuctions();
            for (std::size_t i = 1; i < shown.size(); ++i) {
                const qint64 before = each.key(*shown[i - 1]), after = each.key(*shown[i]);
                EXPECT_TRUE(order == 1 ? before <= after : before >= after) << int(each.sort) << " " << i;
                if (before == after) {
                    EXPECT_LE(shown[i - 1]->SecondsRemaining, shown[i]->SecondsRemaining) << int(each.sort);
                }
            }
        }
    }
}

TEST_F(AuctionLoaderTest, MyAuctionsFilterByStateAndSayWhichStateIsEmpty)
{
    AuctionLoader* mine = Enter(AuctionSubState::MyAuction);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].command, "Mobile_GetPostedAuctions");
    EXPECT_EQ(held[0].body.dump(), "{}");
    ServeOne();
    // Counted before any state filter is set, so it includes the ended auctions and serves as the
    // measure for the checks below.
    const std::size_t all = mine->ShownAuctions().size();
    ASSERT_GE(all, 4u) << "the sandbox seeds running and ended auctions of the player";
    mine->SortAuctionDataByState(int(ConstantData::SortTypeState::Active));
    for (const auto& auction : mine->ShownAuctions())
        EXPECT_EQ(auction->AuctionStatus, AuctionStatus::AUCTIONSTATUS_ACTIVE);
    const std::size_t active = mine->ShownAuctions().size();
    // Close takes in every status other than active, not one particular status.
    mine->SortAuctionDataByState(int(ConstantData::SortTypeState::Close));
    for (const auto& auction : mine->ShownAuctions())
        EXPECT_NE(auction->AuctionStatus, AuctionStatus::AUCTIONSTATUS_ACTIVE);
    // Together these two prove that the sandbox gave both active and ended auctions; otherwise the
    // Active filter would have had nothing to separate.
    EXPECT_GT(active, 0u);
    EXPECT_LT(active, all);
    // The bar counts what the filter leaves, not what was loaded: with 6 auctions of which 4 are
    // active, it would read "2 items" under Close.
    EXPECT_EQ(mine->filterBar()->itemsCountText()->Text(), QString("%1 items").arg(mine->ShownAuctions().size()));
    // An ended auction stays on the player's own list; Browse would drop it.
    EXPECT_EQ(mine->activeAuctionData().Details.size(), all);
}

TEST_F(AuctionLoaderTest, MyBidsWithNoneShowTheCountZeroAndTheirOwnEmptyText)
{
    AuctionLoader* bids = Enter(AuctionSubState::MyBid);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].command, "Mobile_GetAuctionBids");
    // Answered by hand with a record that holds no auctions, so the result does not depend on the
    // bids that the sandbox has.
    Held request = std::move(held.front());
    held.clear();
    request.onReply(std::make_shared<AuctionData>());
    driver->Settle();
    EXPECT_EQ(EmptyText(bids), "You have no bids on running auctions");
    EXPECT_EQ(bids->filterBar()->itemsCountText()->Text(), "0 items");
}

TEST_F(AuctionLoaderTest, TheTimedReloadRunsEveryTenMinutesOnceHowEverOftenItIsArmedAndHidesAStaleEmptyPanel)
{
    AuctionLoader* browse = Enter(AuctionSubState::Browse);
    ASSERT_EQ(held.size(), 1u);
    // The error takes the place of a reply and brings up the empty panel, which the later reload
    // has to remove.
    held.front().onError({"L_NO_RESPONSE_DESC", {}, 0, NetworkConfig::NetworkAPIs::searchAuctions});
    held.clear();
    driver->Settle();
    EXPECT_TRUE(browse->emptyStateObject()->isVisible()) << "a failed request shows the panel";
    // A resume arms the reload again: it replaces the one running.
    screen->SwitchAuctionSubState(AuctionSubState::Browse, true, false, {});
    driver->Wait(AuctionLoader::kFirstRequestSeconds + 0.1);
    // Drops what the re-entry itself asked for, so that only requests of the timed reload are
    // counted after the next wait.
    held.clear();
    driver->Wait(AuctionLoader::kRefreshSeconds);
    // If the reload of the first entry still ran beside the one armed by the re-entry, two
    // requests would be held by now.
    ASSERT_EQ(held.size(), 1u) << "one timed reload, not two";
    ServeOne();
    EXPECT_FALSE(browse->emptyStateObject()->isVisible()) << "auctions found again take the panel away";
    EXPECT_FALSE(browse->ShownAuctions().empty());
    // Hidden, the list asks nothing more.
    screen->topNavigationBar()->NavigateTo(1);
    // Longer than a whole interval, so a reload still running for the hidden list would have left
    // a request in held.
    driver->Wait(AuctionLoader::kRefreshSeconds + 1);
    EXPECT_TRUE(held.empty());
}

TEST_F(AuctionLoaderTest, AReplyFromBeforeAReentryIsDropped)
{
    AuctionLoader* browse = Enter(AuctionSubState::Browse);
    ASSERT_EQ(held.size(), 1u);
    // Keeps the first request's callbacks alive while the tab is entered again, so that its answer
    // can come after the second request has gone out.
    Held stale = std::move(held.front());
    held.clear();
    Enter(AuctionSubState::Browse);
    ASSERT_EQ(held.size(), 1u);
    // The late answer is a full sandbox reply, so a list that stays empty means the loader dropped
    // it. The second request's answer is then taken, which shows that only the outdated one is
    // refused.
    stale.onReply(Reply<AuctionData>(stale.command, stale.body));
    driver->Settle();
    EXPECT_TRUE(browse->ShownAuctions().empty());
    ServeOne();
    EXPECT_FALSE(browse->ShownAuctions().empty());
}

} // namespace
} // namespace trelm
