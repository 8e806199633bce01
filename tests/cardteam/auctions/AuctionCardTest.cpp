/*
 * Drives single auction rows with hand-built auctions and reads back their countdown, prices,
 * standing and visibility. UpdateTuple gives a row its auction, Tick then moves the countdown, and
 * OnSelected is watched through replaced shell hooks. The last test instead takes a search reply
 * from the sandbox and shows it in a real scrolling list. The player's identity comes from a
 * static lookup that the fixture sets for each test and clears again.
 */
#include "cardteam/SandboxCardTeam.h"

#include "app/GameManager.h"
#include "cardteam/auctions/AuctionCard.h"
#include "shell/ShellHooks.h"
#include "ui/list/DynamicScroll.h"

#include "engine/core/Log.h"

#include "engine/core/Numbers.h"
#include "engine/widgets/Label.h"

namespace trelm {
namespace {

const engine::Template kRow(":/Trelm/CardTeam/auctions/AuctionCardView.qml");

class AuctionCardTest : public SandboxCardTeam {
protected:
    AuctionCardTest()
    {
        // The id is 2^53 + 1, the first whole number that a double cannot hold. Read through a
        // double it would become 9007199254740992, which the standing test uses as another buyer,
        // so a rounded id would turn that loser into the winner.
        AuctionCard::SetPersonaLookup([] { return QString("9007199254740993"); });
    }
    // The lookup is static and would outlive the fixture. The base destructors then clear the
    // picture loader, the crest lookup and the hooks.
    ~AuctionCardTest() override { AuctionCard::SetPersonaLookup({}); }

    AuctionCard* OpenRow()
    {
        auto* row = qobject_cast<AuctionCard*>(kRow.Instantiate(&application->Canvas()));
        driver->Settle();
        return row;
    }

    // The card is not optional: a row ignores an auction without one and keeps what it showed
    // before. The two prices take one and two thousands separators, 25000 reading "25,000" and
    // 1234567 reading "1,234,567".
    static std::shared_ptr<AuctionDetail> Auction(AuctionType type, qint64 seconds, qint64 buyer = 0,
                                                  AuctionStatus status = AuctionStatus::AUCTIONSTATUS_ACTIVE)
    {
        auto auction = std::make_shared<AuctionDetail>();
        auction->Card = std::make_shared<PlayerCard>();
        auction->Card->CondensedName = "A. Kettleby";
        auction->CurrentBid = 25000;
        auction->BuyoutPrice = 1234567;
        auction->SecondsRemaining = seconds;
        auction->auctionType = type;
        auction->BuyerId = buyer;
        auction->AuctionStatus = status;
        return auction;
    }

    /// A second of the app's timer, as the game manager raises it.
    void Tick()
    {
        // Both the shared countdowns and the game manager's event are raised by hand, and the
        // short wait lets the app step before a test reads the row.
        Countdown::TickAll(1);
        GameManager::onTimerUpdate.Raise(1);
        driver->Wait(1.0 / 30);
    }
};

TEST_F(AuctionCardTest, TheCountdownEndsAtZeroAndOnlyABrowseTileLeaves)
{
    for (const AuctionType type : {AuctionType::Browse, AuctionType::MyBids}) {
        AuctionCard* row = OpenRow();
        // From 61 seconds the text goes "1m 1s", then "1m 0s" at 60, which still counts as a
        // minute, then "59s" with the minutes gone.
        row->UpdateTuple(Auction(type, 61), 4);
        EXPECT_EQ(row->auctionTimeText()->Text(), "1m 1s");
        EXPECT_EQ(row->bidText(), "25,000");
        EXPECT_EQ(row->buyNowText(), "1,234,567");
        Tick();
        EXPECT_EQ(row->auctionTimeText()->Text(), "1m 0s");
        Tick();
        EXPECT_EQ(row->auctionTimeText()->Text(), "59s");
        // Writing to the record that the row holds skips 58 ticks, so that the next one takes the
        // countdown from 1 to its end.
        row->auctionDetail()->SecondsRemaining = 1;
        Tick();
        EXPECT_EQ(row->auctionTimeText()->Text(), "0");
        EXPECT_EQ(row->isVisible(), type != AuctionType::Browse) << int(type);
        // One more tick past the end must not take the text below zero.
        Tick(); // no longer listening
        EXPECT_EQ(row->auctionTimeText()->Text(), "0");
        engine::Destroy(row);
    }
}

TEST_F(AuctionCardTest, OnlyTheListOfBidsSaysWhoIsWinning)
{
    // Must stay the same number as the string that the fixture's persona lookup returns.
    constexpr qint64 kMe = 9007199254740993;
    struct Case {
        AuctionType type;
        qint64 buyer;
        AuctionStatus status;
        int standing;
        QString key;
    };
    // While an auction is active the key is "L_winning" or "L_losing"; expired or bought out, it
    // becomes final, "L_won" or "L_lost", though the standing value stays the same. The Browse
    // case has the player as buyer and still expects no standing, so the auction's type decides
    // before the buyer does.
    const Case cases[] = {
        {AuctionType::MyBids, kMe, AuctionStatus::AUCTIONSTATUS_EXPIRED, AuctionCard::Winning, "L_won"},
        {AuctionType::MyBids, kMe, AuctionStatus::AUCTIONSTATUS_ACTIVE, AuctionCard::Winning, "L_winning"},
        {AuctionType::MyBids, kMe - 1, AuctionStatus::AUCTIONSTATUS_ACTIVE, AuctionCard::Losing, "L_losing"},
        {AuctionType::MyBids, 5, AuctionStatus::AUCTIONSTATUS_BUYOUT, AuctionCard::Losing, "L_lost"},
        {AuctionType::Browse, kMe, AuctionStatus::AUCTIONSTATUS_ACTIVE, AuctionCard::None, ""},
    };
    // One row serves all the cases, so each update must replace the standing of the one before;
    // the closing Browse case has to clear a Losing left by the buyout.
    AuctionCard* row = OpenRow();
    for (const auto& c : cases) {
        row->UpdateTuple(Auction(c.type, 600, c.buyer, c.status), 0);
        EXPECT_EQ(row->standing(), c.standing) << c.key.toStdString();
        EXPECT_EQ(row->standingKey(), c.key);
    }
    const auto kept = row->auctionDetail();
    row->UpdateTuple(nullptr, 1);
    row->UpdateTuple(std::make_shared<AuctionDetail>(), 2);
    EXPECT_EQ(row->auctionDetail(), kept) << "an auction without a card changes nothing";
}

TEST_F(AuctionCardTest, ATapOpensTheDetailReturningToTheAuctionListItCameFrom)
{
    // Each pair is the state in which the tap happens and the state to return to. The four auction
    // lists return to themselves, and the other states tried fall back to the browse hub.
    const std::pair<EStateKey, EStateKey> cases[] = {
        {EStateKey::AuctionHubBrowse, EStateKey::AuctionHubBrowse},
        {EStateKey::MyAuction, EStateKey::MyAuction},
        {EStateKey::MyBid, EStateKey::MyBid},
        {EStateKey::SetsAuctionViewState, EStateKey::SetsAuctionViewState},
        {EStateKey::Auction, EStateKey::AuctionHubBrowse},
        {EStateKey::Binder, EStateKey::AuctionHubBrowse},
        {EStateKey::None, EStateKey::AuctionHubBrowse},
    };
    QStringList logged;
    const bool wasLogging = engine::log::IsEnabled();
    engine::log::SetEnabled(true);
    engine::log::SetSink([&](engine::log::Level, const QString& line) { logged << line; });
    AuctionCard* row = OpenRow();
    EXPECT_EQ(row->GetBackState(), EStateKey::AuctionHubBrowse) << "no auction yet";
    row->UpdateTuple(Auction(AuctionType::Browse, 600), 3);
    for (const auto& [current, back] : cases) {
        SCOPED_TRACE(int(current));
        // The init-capture copies the value into the hook, since before C++20 a lambda cannot
        // capture a structured binding by its name.
        Hooks().currentStateKey = [current = current] { return current; };
        std::vector<std::pair<EStateKey, StateAdditionalData>> switches;
        Hooks().switchState = [&](EStateKey key, const StateAdditionalData& data) { switches.emplace_back(key, data); };
        // Emptied before each tap, so that the click line found below belongs to this tap and not
        // to an earlier one.
        logged.clear();
        row->OnSelected();
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_EQ(switches[0].first, EStateKey::PlayerDetail);
        EXPECT_EQ(switches[0].second.Key, back);
        EXPECT_TRUE(logged.contains("Auction Card Clicked"));
    }
    engine::log::SetSink({});
    engine::log::SetEnabled(wasLogging);
    engine::Destroy(row);
}

TEST_F(AuctionCardTest, TheAuctionHouseListsTheSandboxsAuctions)
{
    auto* list = Open("auctions/AuctionListScene.qml")->findChild<DynamicScroll*>("list");
    auto auctions =
        Reply<AuctionData>("Mobile_SearchAuctions", {{"filters", sandbox::Json::array()}, {"itemName", ""}})->Details;
    // Checked before the resize, which would pad a shorter list with null auctions instead of
    // cutting it.
    ASSERT_GE(auctions.size(), 5u);
    auctions.resize(4); // a screenful; the sandbox draws each picture when first asked
    list->InitializeScroll<AuctionCard>(auctions, kRow);
    driver->Settle();
    // The static cast holds because the scroll was filled with AuctionCard rows from kRow. The
    // checks after it compare pointers, so the row must show the very records of the list and not
    // equal copies.
    auto* first = static_cast<AuctionCard*>(list->Pool()[0]);
    EXPECT_EQ(first->auctionDetail(), auctions[0]);
    EXPECT_EQ(first->playerCard()->playerCard(), auctions[0]->Card);
    driver->Expect("\"" + engine::FormatN0(auctions[0]->BuyoutPrice) + "\"");
    ShotBoth("auctions");
}

} // namespace
} // namespace trelm
