/*
 * Plays the franchise mode from the home screen through the league list, a league's tabs, its
 * members, forced results and the export. Most tests act through the driver and then compare three
 * views of the outcome: the request that the server recorded, the league in the sandbox's world
 * and the texts on screen. The helpers mirror that path: OpenLeague and OpenMember go deeper,
 * Confirm answers the question an action raises, and World and LastPayload look at the server's
 * side. Waits run on the stepped clock and let animations end before the next tap.
 */
#include "AppJourney.h"

#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "franchise/leagues/LeagueTuple.h"
#include "sandbox/core/Accounts.h"
#include "sandbox/franchise/Leagues.h"

#include <nlohmann/json.hpp>

namespace {

using sandbox::Json;
using sandbox::franchise::Forced;
using sandbox::franchise::League;

/// The franchise mode of the whole app, played as a person would, against the sandbox's leagues.
class FranchiseJourney : public AppJourney {
protected:
    // Signs in on top of the base start, so that each test begins at the signed-in home with its
    // tiles in place.
    void SetUp() override
    {
        AppJourney::SetUp();
        SignInAndChoose();
        app->Absent("loginButton", 30);
        app->Wait(2); // the tiles slide in
    }

    /// Opens the league of that name from the list.
    void OpenLeague(const char* name)
    {
        // Must begin at home, since OpenFranchise taps the home tile. It also pages through the
        // introduction when that shows, so tests need not care whether the visit is the first.
        OpenFranchise();
        app->Tap(LeagueCard(name));
        app->Expect("toDoCard", 30);
        app->Wait(1);
    }

    /// The card button of the league of that name, as the driver names it.
    QString LeagueCard(const char* name) const
    {
        const auto names = application->Canvas().findChildren<QQuickItem*>("leagueName");
        // Positions count from one over visible labels alone, because hidden screens keep labels
        // of the same name. The third visible card's button is therefore leagueCardButton[3].
        int position = 0;
        for (QQuickItem* label : names) {
            if (label->isVisible())
                ++position;
            if (label->property("text").toString() == name)
                return QString("leagueCardButton[%1]").arg(position);
        }
        ADD_FAILURE() << "no card for " << name;
        return {};
    }

    /// From the open league's tabs to the detail of the member in that row.
    void OpenMember(int row)
    {
        // Rows count from one and the player's own comes first, so the other members start at row
        // 2.
        app->Tap("membersTab");
        app->Wait(1);
        app->Tap(QString("memberButton[%1]").arg(row));
        app->Expect("memberHeader");
        app->Wait(0.5);
    }

    /// Confirms the question that an action asked, then waits for the league to be shown anew.
    void Confirm(double settle = 3)
    {
        // The pause lets the question come to rest before its button is tapped. Tests that look at
        // something short-lived, such as a running export, pass a smaller settle time so as not to
        // miss it.
        app->Expect("button1");
        app->Wait(0.6);
        app->Tap("button1");
        app->Wait(settle);
    }

    /// The season and last-advance texts of the shown card of that league.
    QStringList CardTexts(const char* name) const
    {
        // The open league's header and the list's cards use the same object names, so the visible
        // one is read. That lets one helper serve both screens: whichever is in front answers.
        for (QQuickItem* label : application->Canvas().findChildren<QQuickItem*>("leagueName"))
            if (label->isVisible() && label->property("text").toString() == name) {
                const QQuickItem* card = label->parentItem();
                return {card->findChild<QQuickItem*>("leagueSeason")->property("text").toString(),
                        card->findChild<QQuickItem*>("lastAdvance")->property("text").toString()};
            }
        ADD_FAILURE() << "no card for " << name;
        return {};
    }

    /// The member count that the shown card of that league reads.
    QString MemberCount(const char* name) const
    {
        // The card's figures are made by a repeater: they are found through the items drawn, not the objects owned.
        for (auto* card : application->Canvas().findChildren<trelm::LeagueTuple*>()) {
            if (!card->isVisible() || card->leagueName() != name)
                continue;
            const QList<QQuickItem*> children = card->childItems();
            std::vector<QQuickItem*> items(children.begin(), children.end());
            // A walk with its own stack through all items drawn below the card: each item taken
            // off is tested by name, then its children are added, until the first member count
            // turns up.
            while (!items.empty()) {
                QQuickItem* item = items.back();
                items.pop_back();
                if (item->objectName() == "league_members")
                    return item->property("text").toString();
                for (QQuickItem* child : item->childItems())
                    items.push_back(child);
            }
        }
        ADD_FAILURE() << "no member count for " << name;
        return {};
    }

    League World(const char* name)
    {
        // Returns the league by value, so a copy taken before an action keeps the old state to
        // compare with.
        return server.With<sandbox::Leagues>(
            [&](sandbox::Leagues& leagues) { return leagues.Named(sandbox::MainPersona(), name); });
    }

    /// The payload of the last request of that command.
    Json LastPayload(const char* command)
    {
        const auto requests = server.Requests(command);
        // Fails the test and returns a null value here, because taking the last element of an
        // empty list is undefined.
        if (requests.empty()) {
            ADD_FAILURE() << "no " << command;
            return {};
        }
        return requests.back().Payload();
    }

    bool IsInteractable(const QString& name, int position)
    {
        const auto buttons = application->Canvas().findChildren<engine::Button*>(name);
        int seen = 0;
        for (engine::Button* button : buttons)
            if (button->isVisible() && ++seen == position)
                return button->IsInteractable();
        return false;
    }

    // The league in which the player may take the commissioner's actions; in "Old Friends League"
    // the player is a plain member.
    static constexpr const char* kOwned = "Sunday Night Dynasty";
    const std::int64_t me = sandbox::MainPersona().id;
};

TEST_F(FranchiseJourney, AFirstVisitPagesThroughTheIntroductionWhichOnlyItsLastButtonCloses)
{
    app->Tap("franchiseTile");
    app->Expect("helpNextButton", 30);
    app->Wait(1);
    // No close button on the first visit, and the back step below must not close the introduction
    // either: paging to the end is the way out.
    EXPECT_FALSE(app->Shows("closeButton"));
    app->Back();
    app->Wait(1);
    EXPECT_TRUE(app->Shows("helpNextButton")) << "back leaves it alone";
    app->Tap("helpNextButton");
    app->Wait(1);
    app->Tap("helpNextButton");
    app->Wait(1);
    // The last page keeps the button's object name and changes its text, so the third tap closes
    // what the first two paged through.
    app->Expect("\"Get started\"");
    app->Tap("helpNextButton");
    app->Absent("helpNextButton");
    app->Wait(1);

    // Later it comes from the top bar, with a way to close it.
    app->Tap("franchiseHelpButton");
    app->Expect("closeButton");
    app->Wait(1);
    // Opened from the top bar, the help has its close button and no paging button, the reverse of
    // the first visit.
    EXPECT_FALSE(app->Shows("helpNextButton"));
    app->Tap("closeButton");
    app->Absent("closeButton");
}

TEST_F(FranchiseJourney, HomeLeadsToTheListAndALeagueAndBackStepsLeaveEveryTabAtOnce)
{
    OpenFranchise();
    EXPECT_TRUE(app->Shows("franchiseHelpButton"));
    EXPECT_FALSE(app->Shows("profileButton"));
    app->Tap(LeagueCard(kOwned));
    app->Expect("toDoCard", 30);
    app->Wait(1);
    ShotBoth("franchise-to-do");
    for (const char* tab : {"membersTab", "scheduleTab", "exportTab"}) {
        app->Tap(tab);
        app->Wait(1);
        ShotBoth(QString("franchise-") + tab);
    }
    EXPECT_TRUE(app->Shows("exportButton"));
    // Three tabs have been visited, yet one back step must reach the list: tabs are not steps of
    // their own.
    app->Back();
    app->Expect("leagueList");
    EXPECT_FALSE(app->Shows("leagueTabs"));
    app->Back();
    app->Expect("korbitTile");
    EXPECT_TRUE(app->Shows("profileButton"));
    EXPECT_FALSE(app->Shows("franchiseHelpButton"));

    // Introduced once, the player sees the list at once the next time.
    app->Tap("franchiseTile");
    app->Expect("leagueList", 30);
    app->Wait(1);
    EXPECT_FALSE(app->Shows("helpNextButton"));
}

TEST_F(FranchiseJourney, ALeaguesLastAdvanceAgesWhileTheListStaysOnScreen)
{
    OpenFranchise();
    // Collects the ages of visible cards in a fixed order, so that the same index means the same
    // card before and after.
    const auto ages = [&] {
        QStringList texts;
        for (QQuickItem* label : application->Canvas().findChildren<QQuickItem*>("lastAdvance"))
            if (label->isVisible())
                texts << label->property("text").toString();
        return texts;
    };
    const QStringList before = ages();
    ASSERT_FALSE(before.isEmpty());
    // Three minutes on the stepped clock, with no tap in between, so a changed text can come only
    // from the list refreshing itself.
    app->Wait(3 * 60);
    const QStringList after = ages();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype card = 0; card < before.size(); ++card) {
        // An age in seconds or minutes has moved on by three minutes; one in hours or more may read the same.
        if (before[card].endsWith("s ago") || before[card].endsWith("m ago")) {
            EXPECT_NE(after[card], before[card]) << card;
        }
    }
    // The loop above skips ages in hours or more. If all cards read such ages it would prove
    // nothing, so at least one must be recent.
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](const QString& age) {
        return age.endsWith("s ago") || age.endsWith("m ago");
    })) << "the sandbox's leagues include one advanced of late";
}

TEST_F(FranchiseJourney, ReadyAutoPilotAndForceAdvanceSendTheirBodiesAndShowTheChangedLeague)
{
    OpenLeague(kOwned);
    // Taken before the first action, because the bodies below are expected to carry this league's
    // id and request id.
    const League before = World(kOwned);

    app->Tap("readyToAdvanceButton");
    Confirm();
    // Being ready and forcing the advance go through the same command and answer the same request;
    // the response key tells them apart, 11 here and 13 further down.
    EXPECT_EQ(LastPayload("Mobile_Career_SubmitResponse"),
              (Json{{"leagueId", before.id}, {"requestId", before.RequestId()}, {"responseKey", 11}}));
    app->Expect("memberReady");

    app->Tap("toggleAutoPilotButton");
    app->Expect("confirmAutoPilotButton");
    app->Wait(0.6);
    // Three taps lead to a timeout of 3 in the body and to "3w" on screen.
    for (int step = 0; step < 3; ++step) {
        app->Tap("increaseWeekButton");
        app->Wait(0.3); // one button acts at a time
    }
    app->Tap("confirmAutoPilotButton");
    app->Wait(3);
    EXPECT_EQ(LastPayload("Mobile_UserAdmin_ToggleAutoPilot"),
              (Json{{"leagueId", before.id}, {"actionTimeout", 3}, {"ToggleAutoPilotUserId", me}}));
    app->Expect("\"Auto-pilot: 3w\"");

    app->Tap("forceAdvanceButton");
    Confirm();
    EXPECT_EQ(LastPayload("Mobile_Career_SubmitResponse"),
              (Json{{"leagueId", before.id}, {"requestId", before.RequestId()}, {"responseKey", 13}}));
    // Read from the sandbox's world, which shows that the advance took effect there and not just
    // on screen.
    EXPECT_EQ(World(kOwned).week, before.week + 1);
    app->Expect("\"The league has advanced.\"");
}

TEST_F(FranchiseJourney, AnAdvancedLeagueReadsItsNewWeekInTheHeaderTheListAndWhenOpenedAgain)
{
    OpenLeague(kOwned);
    // Read from the header before the advance, so that the list's last-advance text can later be
    // shown to differ from it.
    const QStringList stale = CardTexts(kOwned);
    app->Tap("forceAdvanceButton");
    Confirm();
    app->Expect("\"The league has advanced.\"");
    const std::string season = World(kOwned).SeasonText();
    // Makes sure that the world itself has moved to the new week; otherwise a stale screen could
    // match a stale world.
    ASSERT_TRUE(season.ends_with("Week 8")) << season;
    EXPECT_EQ(CardTexts(kOwned).value(0).toStdString(), season) << "the header";

    app->Back();
    app->Expect("leagueList");
    app->Wait(1);
    const QStringList listed = CardTexts(kOwned);
    EXPECT_EQ(listed.value(0).toStdString(), season) << "the list's card";
    EXPECT_NE(listed.value(1).toStdString(), stale.value(1).toStdString()) << "advanced just now";
    // Another league's card must still read its own season: the update may touch the advanced
    // league's card alone.
    EXPECT_EQ(CardTexts("Old Friends League").value(0).toStdString(), World("Old Friends League").SeasonText());

    // Opening the league again goes through the list's card, so a stale copy kept for either
    // screen would show here.
    app->Tap(LeagueCard(kOwned));
    app->Expect("toDoCard", 30);
    app->Wait(1);
    EXPECT_EQ(CardTexts(kOwned).value(0).toStdString(), season) << "opened again";
}

TEST_F(FranchiseJourney, EachMemberActionSendsItsBodyAndTheListShowsTheChangedLeague)
{
    OpenLeague(kOwned);
    // The ids are taken before any action, while rows and members still match: the player fills
    // the first row, so members[0] is in the second.
    const League before = World(kOwned);
    const std::int64_t admin = before.members[0].id;  // BlitzMarrow, the second row
    const std::int64_t plain = before.members[1].id;  // CoachQuillfeather, the third
    const std::int64_t booted = before.members[2].id; // DeepBallDessa, the fourth
    OpenMember(3);
    EXPECT_FALSE(app->Shows("removeCommissionerButton"));
    app->Tap("addCommissionerButton");
    Confirm();
    // Four of the commands share one body with a booted and a new admin id; the one that does not
    // apply is sent as null, not left out.
    EXPECT_EQ(LastPayload("Mobile_UserAdmin_AddAdmin"),
              (Json{{"leagueId", before.id}, {"bootedUserId", nullptr}, {"newAdminUserId", plain}}));
    app->Expect("removeCommissionerButton"); // still on the member, now a commissioner
    EXPECT_FALSE(app->Shows("addCommissionerButton"));
    app->Tap("removeCommissionerButton");
    Confirm();
    EXPECT_EQ(LastPayload("Mobile_UserAdmin_RemoveAdmin"),
              (Json{{"leagueId", before.id}, {"bootedUserId", nullptr}, {"newAdminUserId", plain}}));
    app->Expect("addCommissionerButton");

    app->Tap("clearCapPenaltiesButton");
    Confirm();
    EXPECT_EQ(LastPayload("Mobile_UserAdmin_ClearCapPenalties"),
              (Json{{"leagueId", before.id}, {"clearedUserId", plain}}));
    // Clearing the penalties stays on the member's detail, so a back step is needed before another
    // row can be opened.
    app->Back();
    app->Wait(1);

    OpenMember(4);
    app->Tap("bootMemberButton");
    Confirm();
    EXPECT_EQ(LastPayload("Mobile_UserAdmin_BootUser"),
              (Json{{"leagueId", before.id}, {"bootedUserId", booted}, {"newAdminUserId", nullptr}}));
    // The booted member's detail has nothing left to show, so the app returns to the list by
    // itself.
    app->Expect("memberList");
    EXPECT_FALSE(app->Shows("\"DeepBallDessa\""));

    OpenMember(2);
    app->Tap("transferCommissionerButton");
    Confirm();
    EXPECT_EQ(LastPayload("Mobile_UserAdmin_TransferAdmin"),
              (Json{{"leagueId", before.id}, {"bootedUserId", nullptr}, {"newAdminUserId", admin}}));
    app->Expect("memberList");

    const League after = World(kOwned);
    // One fewer because of the boot alone: handing over the league changes its owner and leaves
    // the number of members as it was.
    EXPECT_EQ(after.members.size(), before.members.size() - 1);
    EXPECT_EQ(after.Owner().id, admin);
}

TEST_F(FranchiseJourney, ABootedMemberLeavesTheLeaguesCountOnItsHeaderAndOnTheList)
{
    OpenLeague(kOwned);
    const auto before = World(kOwned).members.size();
    // Screen and world must agree at the start, or the later comparison would not show that the
    // count followed the boot.
    ASSERT_EQ(MemberCount(kOwned).toStdString(), std::to_string(before));
    OpenMember(4);
    app->Tap("bootMemberButton");
    Confirm();
    app->Expect("memberList");
    const std::string now = std::to_string(World(kOwned).members.size());
    // Checks that the world lost exactly one member before the screens are compared with it.
    ASSERT_EQ(now, std::to_string(before - 1));

    app->Tap("toDoTab");
    app->Wait(1);
    EXPECT_EQ(MemberCount(kOwned).toStdString(), now) << "the header";
    app->Back();
    app->Expect("leagueList");
    app->Wait(1);
    // The header and the list's card are separate items, so each is checked for the new count.
    EXPECT_EQ(MemberCount(kOwned).toStdString(), now) << "the list's card";
}

TEST_F(FranchiseJourney, ARefusedActionShowsTheReasonAndLeavesTheLeagueAsItWas)
{
    OpenLeague(kOwned);
    const League before = World(kOwned);
    // The refusal is planted after the league has opened and been copied, so the boot is the
    // request that meets it.
    server.Refuse("Mobile_UserAdmin_BootUser", "Only the owner may remove members");
    OpenMember(4);
    app->Tap("bootMemberButton");
    Confirm(1);
    app->Expect("\"Only the owner may remove members\"");
    EXPECT_TRUE(app->Shows("memberHeader")) << "still on the member";
    // The refused boot must leave the sandbox's league with the same number of members.
    EXPECT_EQ(World(kOwned).members.size(), before.members.size());

    // An answer already given is not asked again.
    app->Tap("button1");
    app->Wait(1);
    app->Back();
    app->Wait(1);
    app->Tap("toDoTab");
    app->Wait(1);
    app->Tap("readyToAdvanceButton");
    Confirm();
    // The first tap was confirmed and answered. This one must be met with a message and no
    // question, so there is no button1 to confirm.
    app->Tap("readyToAdvanceButton");
    app->Expect("\"You are already ready to advance.\"");
    EXPECT_FALSE(app->Shows("button1"));
    // Two taps on the button, one request: the second is settled in the app without asking the
    // server.
    EXPECT_EQ(server.Requests("Mobile_Career_SubmitResponse").size(), 1u);
}

TEST_F(FranchiseJourney, AFailedRefreshAfterAnAdvanceEndsAtHomeWithTheReason)
{
    // The two advances meet their refusal at different steps of the refresh: the list of leagues
    // in one case, the league's hub in the other.
    const struct {
        const char* advance;
        const char* refused;
        const char* reason;
    } cases[] = {
        {"readyToAdvanceButton", "Mobile_GetMyLeagues", "Your leagues are being counted again"},
        {"forceAdvanceButton", "Mobile_Career_GetLeagueHub", "This league is resting for the night"},
    };
    for (const auto& [advance, refused, reason] : cases) {
        SCOPED_TRACE(refused);
        OpenLeague(kOwned);
        // Refused only now, because opening the league may need the same command and has to
        // succeed first.
        server.Refuse(refused, reason);
        app->Tap(advance);
        Confirm(0.5);
        app->Expect("korbitTile", 10);
        app->Expect(QString("\"%1\"").arg(reason));
        EXPECT_FALSE(app->Shows("toDoCard"));
        // A loader left behind would cover the home screen and block the next case.
        EXPECT_FALSE(app->Shows("loader"));
        app->Wait(1); // the popup slides in
        // The popup has to be closed and gone before the next case taps the franchise tile beneath
        // it.
        app->Tap("button1");
        app->Absent(QString("\"%1\"").arg(reason));
        app->Wait(1);
    }
}

TEST_F(FranchiseJourney, APlainMemberIsOfferedNoCommissionerAction)
{
    OpenLeague("Old Friends League");
    app->Tap("membersTab");
    app->Wait(1);
    // A plain member may open their own row but not another's, so the detail reached below is the
    // player's own.
    EXPECT_TRUE(IsInteractable("memberButton", 1)) << "the player's own row";
    EXPECT_FALSE(IsInteractable("memberButton", 2));
    app->Tap("memberButton");
    app->Expect("memberHeader");
    app->Wait(0.5);
    EXPECT_TRUE(app->Shows("toggleAutoPilotButton"));
    for (const char* action : {"clearCapPenaltiesButton", "bootMemberButton", "transferCommissionerButton",
                               "addCommissionerButton", "removeCommissionerButton"})
        EXPECT_FALSE(app->Shows(action)) << action;
    app->Back();
    app->Wait(1);
    app->Tap("scheduleTab");
    app->Wait(1);
    // The place that offers a commissioner the forced result shows a plain member that results are
    // awaited.
    EXPECT_TRUE(app->Shows("awaitingResults"));
    EXPECT_FALSE(app->Shows("forceResultButton"));
}

TEST_F(FranchiseJourney, EachForcedResultSendsItsCommandWithTheGameAndTheRowShowsIt)
{
    OpenLeague(kOwned);
    app->Tap("scheduleTab");
    app->Wait(1);
    const League before = World(kOwned);
    // The choices build on each other. Home is picked first, then the away side replaces it;
    // tapping the away side again takes the choice back, which sends the command for no winner.
    const struct {
        const char* side;
        const char* command;
        Forced forced;
    } choices[] = {{"teamAButton", "Mobile_GameSchedule_ForceHomeWin", Forced::Home},
                   {"teamBButton", "Mobile_GameSchedule_ForceAwayWin", Forced::Away},
                   {"teamBButton", "Mobile_GameSchedule_ForceNoWin", Forced::Nobody}};
    // The slim pill answers a full touch target's tap.
    ASSERT_TRUE(app->Find("forceResultButton"));
    // The height is measured on the item itself, so a small pill must still have a full-sized area
    // around it.
    EXPECT_GE(app->Find("forceResultButton")->height(), engine::Theme::kTouch);
    for (const auto& choice : choices) {
        app->Tap("forceResultButton");
        app->Expect("confirmForceResultButton");
        app->Wait(0.6);
        app->Tap(choice.side);
        app->Tap("confirmForceResultButton");
        app->Wait(3);
        const Json payload = LastPayload(choice.command);
        // The payload is constant, and reading a missing key of a constant JSON object is
        // undefined, so the key is checked before it is used.
        ASSERT_TRUE(payload.contains("seasonGameKey")) << choice.command;
        // The test does not know which game the row shows, so the key is taken from the payload
        // itself. The comparison still proves the league id and that the body has no third field.
        EXPECT_EQ(payload, (Json{{"leagueId", before.id}, {"seasonGameKey", payload["seasonGameKey"]}}));
        const League now = World(kOwned);
        for (const auto& game : now.games) {
            if (game.key == payload["seasonGameKey"].get<int>()) {
                EXPECT_EQ(game.forced, choice.forced) << choice.command;
            }
        }
        // Forcing no winner takes the mark off the row again, so the mark is expected after the
        // first two choices and not after the third.
        EXPECT_EQ(app->Shows("pendingForcedResult"), choice.forced != Forced::Nobody) << choice.command;
    }
}

TEST_F(FranchiseJourney, AnExportPostsEachPieceWithItsTwoHeadersAloneAndTheHeartbeatGoesOn)
{
    OpenLeague(kOwned);
    app->Tap("exportTab");
    app->Wait(1);
    // The sandbox is the receiver too, so the uploads can be counted and read like its other
    // requests.
    app->Type("exportUrlField", QString::fromStdString(server.ExportAddress()));
    app->Tap("weekDropdownButton");
    app->Expect("\"Week 1\"");
    app->Wait(0.6);
    app->Tap("option[4]");
    app->Wait(1);
    app->Tap("exportButton");
    Confirm(0.5);
    app->Expect("okayButton", 60);

    const auto uploads = server.Requests("export");
    ASSERT_EQ(uploads.size(), 10u) << "league teams, standings and the eight weekly pieces";
    for (const auto& upload : uploads) {
        SCOPED_TRACE(upload.path);
        std::vector<std::string> names;
        for (const auto& [name, value] : upload.headers) {
            // Header names do not depend on letter case, so they are compared in lower case. Those
            // that the protocol adds are left out, and what remains must be these two names and no
            // more.
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower != "host" && lower != "content-length") // the protocol's own
                names.push_back(lower);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"accept", "content-type"}));
        EXPECT_EQ(upload.Header("Accept"), "application/json");
        EXPECT_EQ(upload.Header("Content-Type"), "application/json");
    }

    // The export's answers were the last from the gateway: the heartbeat still pings one interval later.
    const auto pings = server.Requests("ping").size();
    app->Wait(61);
    EXPECT_GT(server.Requests("ping").size(), pings);
}

TEST_F(FranchiseJourney, TheExportSaysWhyItWaitsForAWeekAndItsSheetSaysWhenItHasEnded)
{
    OpenLeague(kOwned);
    app->Tap("exportTab");
    app->Wait(1);
    app->Type("exportUrlField", QString::fromStdString(server.ExportAddress()));
    app->Wait(0.5);
    // With an address and data sets but no week, the grey button has its reason beside it.
    EXPECT_FALSE(IsInteractable("exportButton", 1));
    EXPECT_TRUE(app->Shows("\"Choose a week to export.\""));
    app->Tap("weekDropdownButton");
    app->Expect("\"Week 1\"");
    app->Wait(0.6);
    app->Tap("option[4]");
    app->Wait(1);
    // Choosing the week is the only change since the button was grey, so the missing week was what
    // held it back.
    EXPECT_TRUE(IsInteractable("exportButton", 1));
    EXPECT_FALSE(app->Shows("exportWeekNeeded"));

    app->Tap("exportButton");
    // A short settle time, because the title of the running export has to be seen before the
    // export ends.
    Confirm(0.5);
    app->Expect("\"Exporting league\"", 5);
    app->Expect("okayButton", 60);
    EXPECT_TRUE(app->Shows("\"Export finished\""));
    // The sheet changes its title in place: once it is finished, the running title must no longer
    // show.
    EXPECT_FALSE(app->Shows("\"Exporting league\""));
}

TEST_F(FranchiseJourney, AnExpiryDuringAnExportEndsAtHomeWithInputWorking)
{
    OpenLeague(kOwned);
    app->Tap("exportTab");
    app->Wait(1);
    app->Type("exportUrlField", "receiver.example/league");
    app->Tap("weekDropdownButton");
    app->Expect("\"Week 1\"");
    app->Wait(0.6);
    app->Tap("option[4]"); // after the three of the preseason
    app->Wait(1);
    // Planted on one of the export's own commands, so the session is still good when the export
    // starts and expires in the middle of it.
    server.Fault("CareerMode_GetStandingsExport", "expire");
    app->Tap("exportButton");
    Confirm(0.5);
    // Seeing the rows first proves that the export had begun; without it, an expiry before the
    // start would pass as well.
    app->Expect("exportRows", 10);
    app->Expect("korbitTile", 30);
    app->Absent("loader", 30);
    // The export's sheet must go along with the loader; either one left over could swallow taps on
    // the home screen.
    app->Absent("exportRows");
    app->Wait(1); // the popup slides away
    // Opening the profile shows that home takes input again, which merely seeing its tiles would
    // not prove.
    app->Tap("profileButton");
    app->Expect("profilePersonaName", 10);
}

} // namespace
