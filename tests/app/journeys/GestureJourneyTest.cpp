/*
 * Drags a finger across controls and checks that the screen follows the movement while the button
 * under the finger does not act. The fixture signs in and waits for home, so each test starts
 * there and opens its own screen. That nothing happened is read from what is shown, from log lines
 * written after a mark, or from the requests the server received. Two tests then tap the same kind
 * of button, to show that it does act when tapped.
 */
#include "AppJourney.h"

namespace {

/// Swipes and tugs of a player whose finger lands on a button: the gesture happens, the button is not tapped.
class GestureJourney : public AppJourney {
protected:
    GestureJourney()
    {
        // One time for both sides, so that the market's auctions are running.
        constexpr std::chrono::seconds kStart{1'800'000'000};
        // The same moment in milliseconds: 1,800,000,000 s becomes 1,800,000,000,000 here, while
        // the server below takes the seconds.
        startUnixMilliseconds = kStart.count() * 1000;
        server.SetTime(sandbox::Time(kStart));
    }

    void SetUp() override
    {
        AppJourney::SetUp();
        SignInAndChoose();
        app->Absent("loginButton", 30);
        app->Wait(2); // the tiles slide in
    }

    /// From home to the to-do of the first league.
    void OpenFirstLeague()
    {
        OpenFranchise();
        app->Tap("leagueCardButton");
        app->Expect("toDoCard", 30);
        app->Wait(1);
    }

    QString Title() const { return app->Find("titleText")->property("text").toString(); }

    /// Log lines written since the mark.
    bool Logged(qsizetype since, const QString& part) const
    {
        // The mark is an earlier size of the log, so it must not exceed the present one. With a
        // mark of 120 and 123 lines now, entries 120 to 122 are searched; with nothing written
        // since, the range is empty and the answer is false.
        return std::any_of(lines.begin() + since, lines.end(),
                           [&](const QString& line) { return line.contains(part); });
    }
};

TEST_F(GestureJourney, SwipesOverTheToDoAndTheMembersTurnTheTabAndOpenNothing)
{
    OpenFirstLeague();
    const QString title = Title();
    const qsizetype mark = lines.size();

    app->Drag("toggleAutoPilotButton", -400, 0);
    app->Expect("memberList");
    // A sheet opened by mistake gets a second to appear; checked at once, its absence would prove
    // little.
    app->Wait(1);
    EXPECT_FALSE(app->Shows("autoPilotSlider")) << "the swipe opened the auto-pilot";

    app->Drag("memberButton[2]", -400, 0);
    app->Expect("scheduleList");
    app->Wait(1);
    EXPECT_FALSE(app->Shows("memberHeader"));
    EXPECT_FALSE(Logged(mark, "State: LeagueMemberDetail"));
    EXPECT_EQ(Title(), title);

    // A tap is still a tap.
    app->Tap("membersTab");
    app->Wait(1);
    app->Tap("memberButton[2]");
    app->Expect("memberHeader");
}

TEST_F(GestureJourney, SlidingTheAutoPilotWeeksDownAndAcrossLeavesTheSheetInPlace)
{
    OpenFirstLeague();
    app->Tap("toggleAutoPilotButton");
    app->Expect("autoPilotSlider");
    app->Wait(1);
    const QString weeks = app->Find("autoPilotWeeksText")->property("text").toString();

    app->Drag("autoPilotSlider", 200, 400);
    app->Wait(1);
    EXPECT_TRUE(app->Shows("autoPilotSlider")) << "the slide closed the sheet";
    // Changed weeks prove that the drag reached the slider; a drag that did nothing would also
    // leave the sheet open.
    EXPECT_NE(app->Find("autoPilotWeeksText")->property("text").toString(), weeks);
}

TEST_F(GestureJourney, AShortTugOnTheBidWindowPlacesNoBidAndATapDoes)
{
    app->Tap("korbitTile");
    app->Expect("browseList", 30);
    app->Wait(3);
    app->Tap("auctionBid[1]");
    app->Expect("detailCard");
    app->Wait(1);
    app->Tap("placeBidButton");
    app->Expect("confirmBidButton");
    app->Wait(1);

    app->Drag("confirmBidButton", 0, 60); // the sheet follows and glides back
    app->Wait(2);
    EXPECT_TRUE(app->Shows("confirmBidButton"));
    EXPECT_TRUE(server.Requests("Mobile_BidOnAuction").empty());

    app->Tap("confirmBidButton");
    app->Expect("\"Bid placed\"");
    // Counted from the start of the test, so the tug and the tap together made exactly one bid.
    EXPECT_EQ(server.Requests("Mobile_BidOnAuction").size(), 1u);
}

TEST_F(GestureJourney, AShortTugOnTheSignOutQuestionKeepsThePlayerSignedIn)
{
    app->Tap("profileButton");
    app->Expect("logOutButton");
    app->Wait(1);
    app->Tap("logOutButton");
    app->Expect("button2");
    app->Wait(1);
    const qsizetype mark = lines.size();

    app->Drag("button2", 0, 60);
    app->Wait(2);
    EXPECT_TRUE(app->Shows("button2"));
    EXPECT_FALSE(Logged(mark, "Performing logout"));
    EXPECT_FALSE(app->Shows("\"You are logged out\""));
}

} // namespace
