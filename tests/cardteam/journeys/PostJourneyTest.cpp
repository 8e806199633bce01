/*
 * Drives the auction posting sheet as a player would, and checks what it shows, the body it hands
 * on and how the sandbox gateway answers. OpenSheet opens the sheet on one card with a callback
 * that notes the body in bodies, sends it, and notes the outcome in refusals. The tests work the
 * sheet through Press and Enter and read it through Shown, then let the app run on before they
 * look at the two lists, since a reply comes later than the tap. Tests that change the auction
 * configuration do so before the sheet opens.
 */
#include "cardteam/journeys/AuctionJourney.h"

#include "cardteam/auctions/PostAuctionPopup.h"
#include "ui/buttons/NimbButtonHandler.h"

#include "gateway/client/NetworkManager.h"
#include "records/cardteam/Auctions.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/StaticInfo.h"
#include "sandbox/cardteam/world/Club.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"

namespace {

using sandbox::Json;
using sandbox::cardteam::kHugeId;
using trelm::PostAuction_PostBody;

/// A card of the binder put up for auction from the posting sheet; the finished body is sent as the card detail
/// sends it.
class PostJourney : public AuctionJourney {
protected:
    // Fills in the card's id alone, so the duration and prices first shown are the sheet's own.
    // The callbacks write to this fixture's lists, so they must not run once the test is over.
    void OpenSheet()
    {
        PostAuction_PostBody body;
        body.ItemInstanceId = kHugeId;
        trelm::PostAuctionPopup::Open(body, [this](const PostAuction_PostBody& posted) {
            // Noted before the request goes out, so a body counts as handed on even when the
            // gateway then refuses it.
            bodies.push_back(trelm::RequestBody(posted).Text().toStdString());
            trelm::NetworkManager::Instance()->PostJsonRequest<trelm::PostAuction>(
                trelm::NetworkConfig::NetworkAPIs::postAuction,
                [this](const std::shared_ptr<trelm::PostAuction>& reply) {
                    // The message is noted for a success too, where it is empty: one accepted post
                    // leaves a list with one empty string, not an empty list.
                    refusals.push_back(reply && reply->ResponseData ? reply->ResponseData->message.toStdString()
                                                                    : "no reply");
                },
                [this](const trelm::NetworkError&) { refusals.push_back("failed"); }, posted);
        });
        app->Wait(1);
    }

    /// Taps a button of the sheet, then waits out the app-wide button lock, as a person's next tap would.
    void Press(const QString& target)
    {
        app->Tap(target);
        app->Wait(trelm::NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    }

    // Reads an input field or a label. An item that is missing or of another kind gives
    // "(absent)", since qobject_cast passes null through, so a comparison fails with a readable
    // text instead of a crash.
    QString Shown(const QString& name) const
    {
        QQuickItem* item = app->Find(name);
        if (auto* field = qobject_cast<engine::TextField*>(item))
            return field->Text();
        auto* label = qobject_cast<engine::Label*>(item);
        return label ? label->Text() : QString("(absent)");
    }

    /// Clears the field, types the text, then leaves it.
    void Enter(const QString& field, const QString& text)
    {
        auto* input = qobject_cast<engine::TextField*>(app->Find(field));
        ASSERT_NE(input, nullptr);
        input->SetText({});
        app->Type(field, text);
        // Losing the focus ends the edit. The tests rely on the other price and the hint having
        // followed by the time this returns.
        input->setFocus(false);
        app->Settle();
    }

    std::vector<std::string> bodies;
    std::vector<std::string> refusals;
};

TEST_F(PostJourney, APostedCardGoesUpWithItsExactBodyAndJoinsThePlayersAuctions)
{
    // Counted first, so the later checks hold however many auctions the player already has.
    const std::size_t posted = Send("GetPostedAuctions")["details"].size();
    OpenSheet();
    EXPECT_EQ(Shown("durationText"), "1 hour");
    // The starting bid has a leading blank only as first shown; after a step it reads "1100"
    // without one.
    EXPECT_EQ(Shown("startingBidText"), " 1000");
    EXPECT_EQ(Shown("buyNowText"), "2000");
    EXPECT_EQ(Shown("minPriceText"), " 100");
    EXPECT_EQ(Shown("maxPriceText"), " 5000000");
    ShotBoth("37-cards-post-auction");

    // One hour is the first duration, so a step down wraps round to the last, one day, which goes
    // out as 1440 minutes.
    Press("decreaseDurationButton");
    EXPECT_EQ(Shown("durationText"), "1 day");
    // The step is 100 here: 1000 becomes 1100, still under 2000, so the buy-now price stays.
    Press("increaseStartingBidButton");
    EXPECT_EQ(Shown("startingBidText"), "1100");
    EXPECT_EQ(Shown("buyNowText"), "2000");
    Press("postAuctionButton");
    app->Absent("postAuctionButton");
    app->Wait(1);

    // The switch is off: no buy-now price goes, though the field shows one.
    const std::string body =
        R"({"itemInstanceId":9007199254740993,"auctionMinutes":1440,"startBid":1100,"buyout":null})";
    // Compared as text, digit by digit: the id is 2^53 + 1, and a trip through a double would turn
    // its final 3 into a 2.
    EXPECT_EQ(bodies, std::vector<std::string>{body});
    ASSERT_EQ(server.Requests("Mobile_PostAuction").size(), 1u);
    EXPECT_EQ(server.Requests("Mobile_PostAuction")[0].payload, body);
    EXPECT_EQ(refusals, std::vector<std::string>{""});
    const Json mine = Send("GetPostedAuctions")["details"];
    ASSERT_EQ(mine.size(), posted + 1);
    EXPECT_TRUE(std::ranges::any_of(mine, [](const Json& auction) {
        return auction["card"]["cardInstanceId"] == kHugeId;
    })) << mine.dump();
    Press("myAuctionsTab");
    app->Expect(QString("\"%1 items\"").arg(posted + 1));

    // The same card again: the sheet hands the body on, and the gateway refuses it.
    OpenSheet();
    Press("postAuctionButton");
    app->Settle();
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[1], "That item is up for auction.");
}

TEST_F(PostJourney, DurationsGoByIndexAndEachPricePullsTheOtherAlong)
{
    // Four steps through four durations come back to the first, which is why the body below says
    // 60 minutes.
    OpenSheet();
    QStringList labels;
    for (int i = 0; i < 4; ++i) {
        Press("increaseDurationButton");
        labels << Shown("durationText");
    }
    EXPECT_EQ(labels, QStringList({"8 hours", "12 hours", "1 day", "1 hour"}));

    Press("buyNowToggle");
    Enter("startingBidText", "2500");
    EXPECT_EQ(Shown("buyNowText"), "2500") << "a start above the buy-now price pulls it up";
    // 2500 + 100 = 2600 passes the buy-now price of 2500, so that rises with it. The step down
    // then takes buy-now to 2500, under the start of 2600, and the start follows.
    Press("increaseStartingBidButton");
    EXPECT_EQ(Shown("startingBidText"), "2600");
    EXPECT_EQ(Shown("buyNowText"), "2600");
    Press("decreaseBuyNowButton");
    EXPECT_EQ(Shown("buyNowText"), "2500");
    EXPECT_EQ(Shown("startingBidText"), "2500") << "a buy-now price below the start pulls it down";
    // 30 - 100 would be -70, and the price stops at 0. The buy-now price of 2500 is not pulled
    // down with it.
    Enter("startingBidText", "30");
    Press("decreaseStartingBidButton");
    EXPECT_EQ(Shown("startingBidText"), "0") << "a step larger than the price stops at nothing";

    Press("postAuctionButton");
    app->Settle();
    EXPECT_EQ(bodies, std::vector<std::string>{
                          R"({"itemInstanceId":9007199254740993,"auctionMinutes":60,"startBid":0,"buyout":2500})"});
    EXPECT_EQ(refusals, std::vector<std::string>{"Prices must be between 100 and 5,000,000 coins."})
        << "the sheet does not clamp; the gateway judges";
}

TEST_F(PostJourney, AnEmptyOrUnreadablePriceIsAskedForAgainAndAPriceSetByTheSheetIsNeverCut)
{
    OpenSheet();
    Enter("startingBidText", "");
    Press("postAuctionButton");
    EXPECT_TRUE(app->Shows("postPriceHint"));
    // A readable price takes the hint away without another press of the post button.
    Enter("startingBidText", "1200");
    EXPECT_FALSE(app->Shows("postPriceHint"));
    Press("buyNowToggle");
    Enter("buyNowText", "abc");
    Press("postAuctionButton");
    EXPECT_TRUE(app->Shows("postPriceHint"));
    EXPECT_EQ(Shown("buyNowText"), "abc") << "kept as typed, never replaced by a price of the sheet's";
    // Neither press reached the callback: the sheet stays open and hands nothing on while a price
    // cannot be read.
    EXPECT_TRUE(bodies.empty());

    // Typing stops at the largest price's seven digits; a step beyond them shows whole.
    Enter("startingBidText", "99999999");
    EXPECT_EQ(Shown("startingBidText"), "9999999");
    // The step is 5000 at this size, not 100: 9999999 + 5000 = 10004999. The digit limit binds
    // typing only, so the eight digits stay, and buy-now is pulled up to the same price.
    Press("increaseStartingBidButton");
    EXPECT_EQ(Shown("startingBidText"), "10004999");
    EXPECT_EQ(Shown("buyNowText"), "10004999");
    Press("postAuctionButton");
    app->Settle();
    EXPECT_EQ(bodies, std::vector<std::string>{R"({"itemInstanceId":9007199254740993,"auctionMinutes":60,)"
                                               R"("startBid":10004999,"buyout":10004999})"});
    EXPECT_TRUE(server.Requests("Mobile_PostAuction").size() == 1u);
}

TEST_F(PostJourney, TheAllowedRangeIsShownAsConfiguredAfterOneBlank)
{
    // A smallest price of 0 must still be shown as a digit, and eight digits must appear without
    // grouping or cutting.
    const struct {
        int min, max;
        const char* shownMin;
        const char* shownMax;
    } cases[] = {{100, 5000000, " 100", " 5000000"}, {0, 999, " 0", " 999"}, {1500, 12345678, " 1500", " 12345678"}};
    // A reference into the current static data, so each case changes what the next sheet shows.
    auto& config = trelm::CardTeamData::Current()->staticInfo->auctionConfigDef;
    for (const auto& [min, max, shownMin, shownMax] : cases) {
        SCOPED_TRACE(max);
        config.MinPrice = min;
        config.MaxPrice = max;
        OpenSheet();
        EXPECT_EQ(Shown("minPriceText"), shownMin);
        EXPECT_EQ(Shown("maxPriceText"), shownMax);
        Press("closeButton");
        // The old sheet has to be gone before the next case, or its texts could be read in place
        // of the new ones.
        app->Absent("postAuctionButton");
        app->Wait(1);
    }
}

TEST_F(PostJourney, APriceTooLargeForSixtyFourBitsBecomesTenMillionAndIsLogged)
{
    // Without a largest price the fields take any number of digits.
    trelm::CardTeamData::Current()->staticInfo->auctionConfigDef.MaxPrice = 0;
    OpenSheet();
    // Twenty nines are more than 9223372036854775807, the largest signed 64-bit value. The
    // replacement price then pulls buy-now up from 2000 as a typed price would.
    Enter("startingBidText", "99999999999999999999");
    EXPECT_EQ(Shown("startingBidText"), "10000000");
    EXPECT_EQ(Shown("buyNowText"), "10000000");
    // The log line keeps the digits as typed, though the field no longer shows them.
    EXPECT_EQ(lines.filter("StartBid (Value: 99999999999999999999)").size(), 1);
    Press("postAuctionButton");
    app->Settle();
    EXPECT_EQ(bodies, std::vector<std::string>{R"({"itemInstanceId":9007199254740993,"auctionMinutes":60,)"
                                               R"("startBid":10000000,"buyout":null})"});
}

TEST_F(PostJourney, WithoutDurationsNothingCanBePosted)
{
    trelm::CardTeamData::Current()->staticInfo->auctionConfigDef.AuctionDurationList.clear();
    OpenSheet();
    // With an empty list there is nothing to wrap round to; a step either way must leave the sheet
    // standing with its placeholder text.
    Press("increaseDurationButton");
    Press("decreaseDurationButton");
    EXPECT_EQ(Shown("durationText"), "INVALID INDEX");
    EXPECT_THROW(app->Tap("postAuctionButton"), driver::Failure); // disabled, so a person cannot tap it
    app->Settle();
    EXPECT_TRUE(bodies.empty());
}

} // namespace
