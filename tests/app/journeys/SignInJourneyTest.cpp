#include "AppJourney.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "gateway/remote/PyreManager.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "records/cardteam/CardTeamData.h"
#include "ui/toast/ToastItem.h"

#include <QRegularExpression>

namespace {

/// A finger lifts between two buttons for longer than a button keeps the app-wide lock.
constexpr double kBetweenTaps = 0.3;

/// The sign-in, played as a person would.
class SignInJourney : public AppJourney {
protected:
    void SignInAndOpenTheProfile()
    {
        SignInAndChoose();
        app->Absent("loginButton", 30);
        app->Absent("\"Choose your player\"", 30);
        app->Wait(1); // the sheet slides away
        app->Tap("profileButton");
        app->Wait(1);
    }

    /// Signed in, but gone before a persona was chosen: the next start asks for one over its splash.
    void ChooseOverTheSplash(const char* account, const QString& persona)
    {
        app->Tap("loginButton");
        ChooseOnThePage(account);
        app->Expect("\"Choose your player\"", 30);
        isSplashAwaited = false;
        Restart();
        const auto from = lines.size();
        app->Expect("\"Choose your player\"", 30);
        EXPECT_TRUE(app->Shows("splash")) << "the choice is asked for before the menu is there";
        app->Wait(1);
        app->Tap("personaRow");
        app->Wait(kBetweenTaps);
        app->Tap("confirmPersonaButton");
        app->Absent("splash", 30);
        app->Absent("loginButton", 30);
        app->Wait(2);
        // A start that signs in by itself is not welcomed as a sign-in; whom the player now plays as is told.
        EXPECT_EQ(lines.mid(from).filter("[Toast] ").join("\n").toStdString(),
                  ("[Toast] Playing as : " + persona).toStdString());
    }
};

/// A first start that stops at what is new.
class WhatsNewJourney : public SignInJourney {
protected:
    void SetUp() override
    {
        isWhatsNewClosed = false;
        Start();
    }
};

TEST_F(WhatsNewJourney, AFirstStartShowsWhatIsNewOnceItsPagesTurnAndBackLeavesItAlone)
{
    app->Expect("whatsNewDoneButton");
    ShotBoth("whats-new");
    auto* pages = app->Find("whatsNewPages");
    EXPECT_EQ(pages->property("pageCount").toInt(), 3);
    app->Drag("whatsNewPages", -600, 0);
    app->Wait(1);
    EXPECT_EQ(pages->property("currentPage").toInt(), 1);
    app->Back();
    EXPECT_TRUE(app->Shows("whatsNewDoneButton")) << "back leaves it alone";

    app->Tap("whatsNewDoneButton");
    app->Absent("whatsNewDoneButton");
    Restart();
    app->Wait(1);
    EXPECT_FALSE(app->Shows("whatsNewDoneButton")) << "once a version";
}

TEST_F(SignInJourney, AFirstStartIsSignedOutAndSendsNoAccountTrafficUntilSignInIsTapped)
{
    EXPECT_TRUE(app->Shows("loginButton"));
    EXPECT_TRUE(server.Requests("account-token").empty());
    EXPECT_TRUE(server.Requests("login").empty());

    SignInAndChoose("korbitTile"); // a mode's tile signs in first
    app->Absent("loginButton", 30);
    EXPECT_EQ(server.Requests("login").size(), 1u);
    EXPECT_EQ(lines.filter("Splash screen hidden.").size(), 1) << "the server was ready twice; the splash ended once";
}

TEST_F(SignInJourney, ARestartSignsInByItselfWithoutAskingForThePersonaAgain)
{
    SignInAndChoose();
    app->Absent("loginButton", 30);
    const auto personaLists = server.Requests("persona-list").size();

    Restart();
    app->Absent("loginButton", 30);
    EXPECT_FALSE(app->Shows("\"Choose your player\""));
    EXPECT_EQ(server.Requests("persona-list").size(), personaLists + 1) << "read again, but no choice asked";

    app->Tap("profileButton");
    app->Wait(1);
    EXPECT_TRUE(app->Shows("profilePersonaName"));
    EXPECT_TRUE(app->Shows("\"PS5\"")) << "the platform by the name players know";
    app->Tap("logOutButton");
    app->Wait(1);
    app->Tap("button2");
    app->Expect("loginButton", 30);
    Restart();
    EXPECT_TRUE(app->Shows("loginButton")) << "signed out stays signed out";
}

// Turned down with the service's reason, or by a bare 400 whose body is no JSON: either way the saved sign-in is
// refused and forgotten, and the service is not down.
TEST_F(SignInJourney, ASavedSignInThatTheAccountServiceRefusesEndsSignedOutOnHomeWithNoPageOpened)
{
    const std::pair<std::string_view, std::string_view> refusals[] = {{"refuse", "The sign-in has expired"},
                                                                      {"status", "400 <html>Bad request</html>"}};
    std::size_t logins = 0;
    for (const auto& [kind, value] : refusals) {
        SCOPED_TRACE(kind);
        SignInAndChoose();
        app->Absent("loginButton", 30);
        app->Absent("\"Choose your player\"", 30);
        EXPECT_EQ(server.Requests("login").size(), ++logins);
        server.Fault("account-token", kind, value);
        Restart();
        app->Expect("loginButton", 30);
        EXPECT_FALSE(browser.TakeAddress()) << "the page opens only when the player asks to sign in";
        EXPECT_FALSE(app->Shows("popupTitle"));
        EXPECT_EQ(server.Requests("login").size(), logins) << "no gateway login with a refused sign-in";

        server.Fault("account-token", "clear");
        const auto refreshes = server.Requests("account-token").size();
        Restart();
        EXPECT_TRUE(app->Shows("loginButton"));
        EXPECT_EQ(server.Requests("account-token").size(), refreshes) << "the refused sign-in is not tried again";
    }
}

TEST_F(SignInJourney, TheProfileChangesThePersonaAndTheSameOneAgainNeedsNoRequest)
{
    SignInAndOpenTheProfile();
    app->Tap("changePersonaButton");
    app->Expect("\"Change player\"");
    app->Wait(1);
    EXPECT_TRUE(app->Shows("closeButton")) << "a change may be closed away";
    const auto codes = server.Requests("persona-code").size();
    app->Tap("confirmPersonaButton");
    app->Absent("\"Change player\"");
    EXPECT_TRUE(app->Shows("\"Already playing as : BlitzRobin\""));
    EXPECT_EQ(server.Requests("persona-code").size(), codes);

    app->Absent("personaRow");
    app->Wait(1); // the sheet has slid away
    ChangePersona("personaRow[2]");
    app->Expect("\"Now playing as : AshgroveAir\"", 30);
    app->Absent("\"Change player\"");
    EXPECT_TRUE(app->Shows("\"AshgroveAir\""));
    EXPECT_EQ(server.Requests("persona-code").size(), codes + 1);
    // The player was signed in all along: no second welcome, and no profile button on the profile itself.
    app->Wait(1);
    EXPECT_EQ(lines.filter("[Toast] Login Successful").size(), 1);
    EXPECT_FALSE(app->Shows("profileButton"));
}

TEST_F(SignInJourney, LetsGoWaitsForAChoiceAndTheNextAccountSeesNoneOfTheLastOnesWallet)
{
    app->Tap("loginButton");
    ChooseOnThePage("account-full");
    app->Expect("\"Choose your player\"", 30);
    app->Wait(1);
    const auto confirmable = [&] { return app->Find("confirmPersonaButton")->property("interactable").toBool(); };
    EXPECT_FALSE(confirmable()) << "nothing is chosen yet";
    app->Tap("personaRow");
    EXPECT_TRUE(confirmable());
    app->Wait(0.3);
    app->Tap("confirmPersonaButton");
    app->Absent("\"Choose your player\"", 30);
    app->Wait(1);
    app->Tap("korbitTile");
    app->Expect("browseList", 30);
    app->Wait(2); // the market fills
    EXPECT_TRUE(app->Shows("\"1,250,000\""));
    app->Back();
    app->Expect("korbitTile");
    app->Wait(1);

    SignOut();
    EXPECT_FALSE(app->Shows("\"1,250,000\"")) << "the wallet went with its account";
    EXPECT_EQ(trelm::CardTeamData::CurrentStaticInfo(), nullptr);

    // An account with one persona: it is the choice already.
    app->Wait(1);
    app->Tap("loginButton");
    ChooseOnThePage("account-leagues");
    app->Expect("\"Choose your player\"", 30);
    app->Wait(1);
    EXPECT_TRUE(confirmable());
    app->Tap("confirmPersonaButton");
    app->Absent("\"Choose your player\"", 30);
    app->Absent("loginButton", 30);
    EXPECT_FALSE(app->Shows("\"1,250,000\""));
}

TEST_F(SignInJourney, HomesPlayerButtonChangesThePersonaWithCloseControlsThatCloseNothingThereAndADragComesBack)
{
    EXPECT_FALSE(app->Shows("homePersonaButton")) << "nobody to play as before the sign-in";
    SignInAndChoose();
    app->Absent("\"Choose your player\"", 30);
    app->Wait(1);
    EXPECT_EQ(app->Find("homePersonaName")->property("text").toString(), "BlitzRobin");
    app->Wait(5); // the toasts go
    ShotBoth("home-persona");
    app->Tap("homePersonaButton");
    app->Expect("\"Change player\"");
    app->Wait(1); // the sheet slides in
    EXPECT_TRUE(app->Shows("closeButton")) << "a change may be given up";
    app->Tap("closeButton");
    app->Wait(1);
    EXPECT_TRUE(app->Shows("\"Change player\"")) << "on home the close does nothing";
    app->Drag("\"Change player\"", 0, 1500);
    app->Wait(1);
    // Refused, the sheet is back where it was and still answers.
    const auto codes = server.Requests("persona-code").size();
    app->Tap("personaRow[2]");
    app->Wait(0.3);
    app->Tap("confirmPersonaButton");
    app->Expect("\"Now playing as : AshgroveAir\"", 30);
    app->Absent("\"Change player\"");
    EXPECT_EQ(server.Requests("persona-code").size(), codes + 1);
    EXPECT_EQ(app->Find("homePersonaName")->property("text").toString(), "AshgroveAir");

    // A stored persona that the account no longer lists counts as none: the choice is the first, and held.
    app->Wait(1);
    trelm::AuthenticationStorage::SaveSelectedPersonaId(trelm::AuthenticationStorage::GetUserId(), "9100200399");
    app->Tap("homePersonaButton");
    app->Expect("\"Choose your player\"");
    app->Wait(1);
    EXPECT_FALSE(app->Shows("closeButton"));
}

TEST_F(SignInJourney, APersonaChosenOverTheSplashIsToldAsWhomThePlayerPlaysAs)
{
    ChooseOverTheSplash("account-full", "BlitzRobin");
}

TEST_F(SignInJourney, APersonaWithoutACardTeamChosenOverTheSplashIsToldAsWhomThePlayerPlaysAs)
{
    // With no card-team data to wait for, this sign-in is complete before the menu is there.
    ChooseOverTheSplash("account-leagues", "CoachWhitlock");
}

TEST_F(SignInJourney, TheFirstChoiceOfAPersonaCannotBeDraggedAwayAndLeftOffTheScreen)
{
    app->Tap("loginButton");
    ChooseOnThePage("account-full");
    app->Expect("\"Choose your player\"", 30);
    app->Wait(1); // the sheet slides in
    app->Drag("\"Choose your player\"", 0, 1500);
    app->Wait(1);
    // Still where it was, and still the way on: before, the sheet stayed below the screen and its window took every
    // tap on home.
    app->Tap("personaRow");
    app->Wait(0.3);
    app->Tap("confirmPersonaButton");
    app->Absent("\"Choose your player\"", 30);
    app->Absent("loginButton", 30);
}

TEST_F(SignInJourney, AFailedConfirmationClosesThePersonaChoiceSoThatTheReasonShows)
{
    server.Fault("persona-code", "status", "500");
    SignInAndChoose();
    app->Absent("\"Choose your player\"", 30);
    app->Expect("popupTitle", 30);
    EXPECT_TRUE(app->Shows("loginButton"));
}

TEST_F(SignInJourney, TheDataSharingSwitchFlipsAndIsKept)
{
    SignInAndOpenTheProfile();
    app->Tap("dataSharingButton");
    app->Expect("\"Off\"");
    EXPECT_FALSE(trelm::GameManager::userSharingEnabled());
    Restart();
    EXPECT_FALSE(trelm::GameManager::userSharingEnabled());
}

TEST_F(SignInJourney, ACrashReportCarriesTheLatestTapsAndStopsWhenSharingIsSwitchedOff)
{
    SignInAndOpenTheProfile();
    const auto pageOpened = [this] {
        const auto events = server.Requests("analytics");
        return std::ranges::any_of(events, [](const sandbox::Exchange& event) {
            return event.body.find("PageOpened") != std::string::npos &&
                   event.body.find("duration_on_previous_page") != std::string::npos;
        });
    };
    EXPECT_TRUE(app->WaitFor(pageOpened, 10)) << "the profile is a page of its own";

    // The about popup sends nothing of its own, so only the tap can have put it in the trail.
    app->Tap("aboutButton");
    app->Wait(1);
    auto* pyre = trelm::PyreManager::Instance();
    ASSERT_NE(pyre, nullptr);
    pyre->RecordException({}, "survived");
    const auto reported = [this](const std::string& text) {
        const auto reports = server.Requests("crash-report");
        return std::ranges::any_of(
            reports, [&](const sandbox::Exchange& report) { return report.body.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(app->WaitFor([&] { return reported("aboutButton"); }, 10));
    app->Back();
    app->Wait(1);

    app->Tap("dataSharingButton");
    app->Expect("\"Off\"");
    ASSERT_TRUE(app->WaitFor([] { return engine::http::InFlight() == 0; }, 10));
    const auto sent = server.Requests("crash-report").size();
    pyre->RecordException({}, "survived again");
    app->Wait(1);
    ASSERT_TRUE(app->WaitFor([] { return engine::http::InFlight() == 0; }, 10));
    EXPECT_EQ(server.Requests("crash-report").size(), sent) << "no report leaves once the player said no";
}

TEST_F(SignInJourney, TheChosenColourModeBelongsToThePersonaAndComesBackWithIt)
{
    SignInAndOpenTheProfile();
    app->Tap("appearanceButton");
    app->Expect("lightModeButton");
    app->Wait(1);
    ShotBoth("appearance");
    app->Tap("lightModeButton");
    EXPECT_TRUE(engine::Theme::Get().IsDark()) << "nothing changes before the choice is applied";
    app->Wait(kBetweenTaps);
    app->Tap("applyButton");
    app->Absent("applyButton");
    EXPECT_FALSE(engine::Theme::Get().IsDark());
    const auto said = [this](const std::string& text) {
        const auto events = server.Requests("analytics");
        return std::ranges::any_of(events, [&](const sandbox::Exchange& event) {
            return event.body.find("theme_change") != std::string::npos && event.body.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(app->WaitFor([&] { return said("light"); }, 10)) << "the event is on its way";

    trelm::ColorModeSwitcher::Reset(); // a new run starts from the phone's mode
    ASSERT_TRUE(engine::Theme::Get().IsDark());
    Restart();
    app->Absent("loginButton", 30);
    app->Wait(1); // the persona's mode follows the sign-in
    EXPECT_FALSE(engine::Theme::Get().IsDark());
}

TEST_F(SignInJourney, AConnectionLostDuringTheFirstDataIsRetriedAndSignsNobodyOut)
{
    server.Fault("Mobile_EnterDrav", "drop");
    SignInAndChoose();
    app->Expect("retryButton", 30);
    app->Wait(7); // the retry counts down first
    EXPECT_FALSE(app->Shows("\"You have been signed out\""));
    app->Tap("retryButton");
    app->Absent("popupTitle");
    app->Absent("loginButton", 30);
    EXPECT_EQ(server.Requests("Mobile_EnterDrav").size(), 2u);
    EXPECT_FALSE(app->Shows("\"You have been signed out\""));
}

TEST_F(SignInJourney, BothFirstRequestsLostTogetherAreAskedAgainOnceOnRetryAndTheSignInEnds)
{
    server.Fault("Mobile_EnterDrav", "drop");
    server.Fault("Mobile_GetMyLeagues", "drop");
    SignInAndChoose();
    app->Expect("retryButton", 30);
    app->Wait(7); // the retry counts down first, and the second loss has long come
    EXPECT_FALSE(app->Shows("retryButton[2]")) << "one popup speaks for both";
    app->Tap("retryButton");
    app->Absent("retryButton", 30);
    app->Absent("loginButton", 30);
    ASSERT_TRUE(app->WaitFor([this] { return !app->Shows("loader"); }, 30));
    EXPECT_EQ(server.Requests("Mobile_EnterDrav").size(), 2u);
    EXPECT_EQ(server.Requests("Mobile_GetMyLeagues").size(), 2u);
    ASSERT_TRUE(app->WaitFor([this] { return app->Shows("\"1,250,000\""); }, 30)) << "the wallet came";
    app->Wait(1);
    app->Tap("korbitTile");
    app->Expect("browseList", 30);
}

// The card team's data goes out four at a time once the first data is in: one lost beside one still on its way is asked
// again on Retry, and the one on its way is not asked twice.
TEST_F(SignInJourney, ACardTeamRequestLostBesideOneOnItsWayIsAskedAgainOnRetryAndTheOtherOnlyOnce)
{
    const int limit = engine::http::SilenceLimit();
    engine::http::SetSilenceLimit(600); // the held answer must outlast the client's read limit
    server.Fault("Mobile_GetStaticInfo", "drop");
    server.Fault("Mobile_GetHubEntryData", "hold");
    SignInAndChoose();
    app->Expect("retryButton", 30);
    app->Wait(7); // the retry counts down first
    app->Tap("retryButton");
    app->Absent("retryButton", 30);
    EXPECT_TRUE(app->WaitFor([this] { return server.Requests("Mobile_GetStaticInfo").size() == 2; }, 10))
        << "what was lost is asked again on Retry";
    app->Wait(1);
    app->Tap("korbitTile"); // waits for the answer on its way
    app->Wait(3);
    EXPECT_EQ(server.Requests("Mobile_GetHubEntryData").size(), 1u) << "asked twice while its answer was on its way";
    server.Release("Mobile_GetHubEntryData");
    app->Expect("browseList", 30);
    EXPECT_TRUE(app->Shows("coinText")) << "the wallet came";
    EXPECT_EQ(server.Requests("Mobile_GetStaticInfo").size(), 2u);
    engine::http::SetSilenceLimit(limit);
}

// A gateway that takes the first data and never answers: the client's read limit (made short here) lifts the
// overlay into the retry popup, and Retry gets through.
TEST_F(SignInJourney, AGatewayThatNeverAnswersTheFirstDataEndsInTheRetryPopup)
{
    const int limit = engine::http::SilenceLimit();
    engine::http::SetSilenceLimit(1);
    server.Hold("Mobile_EnterDrav");
    SignInAndChoose();
    app->Expect("retryButton", 60);
    engine::http::SetSilenceLimit(limit);
    server.Fault("Mobile_EnterDrav", "clear");
    server.Release("Mobile_EnterDrav");
    EXPECT_FALSE(app->Shows("loader")) << "no spinner under the popup";
    app->Wait(7); // the retry counts down first
    app->Tap("retryButton");
    app->Absent("loginButton", 30);
    EXPECT_EQ(server.Requests("Mobile_EnterDrav").size(), 2u);
}

TEST_F(SignInJourney, OneRetryServesEveryRequestThatLostTheConnectionAndOnlyRetryClosesThePopup)
{
    server.Fault("persona-list", "drop*");
    app->Tap("loginButton");
    ChooseOnThePage("account-full");
    app->Expect("retryButton", 30);
    const auto dropped = server.Requests("persona-list").size();
    server.Fault("persona-list", "clear");
    // Another request loses the connection while the popup is up, as the heartbeat's or the remote settings' may.
    int otherRetries = 0;
    trelm::Hooks().openNoInternetPopup([&otherRetries] { ++otherRetries; });
    app->Wait(1);

    // Both wait on Retry: neither Back nor pulling the sheet down may close the popup and forget them.
    app->Back();
    app->Drag("popupTitle", 0, 900);
    app->Wait(1);
    ASSERT_TRUE(app->Shows("retryButton")) << app->Look().toStdString();
    app->Wait(7); // the retry counts down first
    app->Tap("retryButton");
    app->Expect("\"Choose your player\"", 30);
    EXPECT_EQ(otherRetries, 1);
    EXPECT_EQ(server.Requests("persona-list").size(), dropped + 1);
}

TEST_F(SignInJourney, CardTeamDataThatLostTheConnectionIsAskedForAgainOnRetryAndOnlyThen)
{
    server.Fault("Mobile_GetStaticInfo", "drop");
    SignInAndChoose();
    app->Expect("retryButton", 30);
    app->Wait(7); // the retry counts down first
    app->Tap("retryButton");
    app->Absent("popupTitle");
    app->Absent("loginButton", 30);
    app->Wait(1); // the popup slides away
    EXPECT_EQ(server.Requests("Mobile_GetStaticInfo").size(), 2u);

    app->Tap("korbitTile");
    // The card team's states are asked for; whether they exist is not this journey's concern.
    ASSERT_TRUE(app->WaitFor(
        [this] { return !lines.filter("GameManager SwitchState called with State: Korbit").isEmpty(); }, 30));
    EXPECT_EQ(server.Requests("Mobile_GetStaticInfo").size(), 2u) << "its answer came on Retry, and serves";
}

TEST_F(SignInJourney, AnExpiredSessionIsSignedInAgainByItself)
{
    SignInAndChoose();
    app->Absent("loginButton", 30);
    server.ExpireSessions();
    app->Wait(61); // the heartbeat finds it
    ASSERT_TRUE(app->WaitFor([this] { return server.Requests("login").size() == 2; }, 30));
    app->Absent("loginButton", 30);
    EXPECT_GE(server.Requests("ping").size(), 1u);
    EXPECT_TRUE(server.Requests("persona-code").size() == 1) << "the persona token of this run still serves";
    EXPECT_FALSE(app->Shows("\"You have been signed out\""));
}

TEST_F(SignInJourney, ANewContentEpochAsksForTheStaticDataAgainAndKeepsThePlayerSignedIn)
{
    SignInAndChoose();
    app->Absent("loginButton", 30);
    Restart(); // the replies of the first run are in their files now
    app->Absent("loginButton", 30);
    ASSERT_EQ(server.Requests("Mobile_GetStaticInfo").size(), 1u) << "the cache served the second start";
    ASSERT_EQ(server.Requests("Mobile_GetChemistryInfo").size(), 1u);
    const auto signIns = server.Requests("account-token").size();

    server.SetRemoteConfig("ForceUpdateData",
                           R"({"remoteProd": {"android": {"MarketVersion": "0.1", "CdnEpoch": 1861996311}}})");
    Restart();
    app->Absent("loginButton", 30);
    EXPECT_EQ(server.Requests("Mobile_GetStaticInfo").size(), 2u);
    EXPECT_EQ(server.Requests("Mobile_GetChemistryInfo").size(), 2u);
    EXPECT_FALSE(browser.TakeAddress()) << "the saved sign-in outlived the wipe: no account page";
    EXPECT_EQ(server.Requests("account-token").size(), signIns + 1) << "one refresh, as any start";
    EXPECT_EQ(engine::settings::GetString("CdnEpoch"), "1861996311");
}

TEST_F(SignInJourney, BackDuringTheBrowserWaitGivesTheSignInUpAsACancelAtThePageDoes)
{
    const auto toasts = [this](const QString& text) {
        return lines.filter(QRegularExpression("^\\[Toast\\] .*" + QRegularExpression::escape(text))).size();
    };
    for (const bool atThePage : {false, true}) {
        SCOPED_TRACE(atThePage ? "cancelled at the page" : "back in the app");
        const auto signedOut = toasts("You are logged out");
        const auto failures = lines.filter("SetState : LOGIN_FAILED").size();
        const auto readies = lines.filter("Ready to Login Again").size();
        app->Tap("loginButton");
        std::optional<std::string> address;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(address = browser.TakeAddress()) && std::chrono::steady_clock::now() < limit)
            app->Wait(0.05);
        ASSERT_TRUE(address) << "the app opened no page";
        if (atThePage) {
            const auto landing = support::Follow(*address, "cancel");
            EXPECT_NE(landing.body.find("cancelled"), std::string::npos) << landing.body;
            EXPECT_EQ(landing.body.find("signed in"), std::string::npos) << landing.body;
        } else {
            app->Back();
        }
        // The cancel's own popup lies over the one that says the sign-in failed.
        app->Expect("\"Sign-in cancelled\"", 30);
        EXPECT_EQ(lines.filter("SetState : LOGIN_FAILED").size(), failures + 1);
        ASSERT_TRUE(app->WaitFor([&] { return lines.filter("Ready to Login Again").size() > readies; }, 30));
        app->Wait(2);
        EXPECT_EQ(toasts("You are logged out"), signedOut) << "nobody was signed in to be signed out";
        EXPECT_EQ(toasts("Playing as"), 0);
        EXPECT_TRUE(server.Requests("persona-list").empty());
        Restart();
        EXPECT_TRUE(app->Shows("loginButton"));
    }
}

// The account service takes the code from the page and keeps its answer: Back gives the wait up as it does the
// browser's, and when nobody goes back the service's silence ends in one notice. Either way the player, never signed
// in, is not told of a sign-out, and signs in once the service answers again.
TEST_F(SignInJourney, AnAccountServiceThatKeepsItsAnswerIsGivenUpByBackOrEndsInOneNotice)
{
    const auto toasts = [this](const char* text) {
        return lines.filter(QRegularExpression(QString("^\\[Toast\\] .*") + text)).size();
    };
    for (const bool goesBack : {true, false}) {
        SCOPED_TRACE(goesBack ? "back" : "silence");
        const auto asked = server.Requests("account-token").size();
        server.Hold("account-token");
        app->Tap("loginButton");
        ChooseOnThePage("account-full");
        ASSERT_TRUE(app->WaitFor([&] { return server.Requests("account-token").size() > asked; }, 30));
        ASSERT_TRUE(app->Shows("loader"));
        if (goesBack) {
            app->Back();
            app->Expect("\"Sign-in cancelled\"", 5);
            // over the popup that says the sign-in failed, as a cancel at the page leaves them
            for (int popups = 0; popups < 3 && app->Shows("popupTitle"); ++popups) {
                app->Back();
                app->Wait(1);
            }
        } else {
            app->Expect("retryButton", 25); // past the account service's 15 s of silence
            EXPECT_FALSE(app->Shows("\"Sign-in failed\"")) << app->Look().toStdString();
            EXPECT_FALSE(app->Shows("loader"));
            app->Wait(7); // the retry counts down first
            app->Tap("retryButton");
        }
        app->Absent("popupTitle");
        app->Wait(1); // the popup slides away
        server.Fault("account-token", "clear");
        server.Release("account-token");
        EXPECT_EQ(toasts("You are logged out"), 0);
        EXPECT_EQ(toasts("You have been signed out"), 0);
        EXPECT_EQ(toasts("No connection"), goesBack ? 0 : 1);
        EXPECT_TRUE(app->Shows("loginButton"));
    }
    SignInAndChoose();
    app->Absent("loginButton", 30);
}

TEST_F(SignInJourney, ASignInThatFailsAfterThePersonaIsChosenIsNeverToldAsASuccess)
{
    // After the persona's code, and after the sign-in itself, in its first data.
    const std::pair<const char*, const char*> faults[] = {{"persona-token", "500"}, {"Mobile_GetChemistryInfo", "503"}};
    for (const auto& [route, status] : faults) {
        SCOPED_TRACE(route);
        const auto toasts = [this, from = lines.size()](const char* text) {
            return lines.mid(from).filter(QRegularExpression(QString("^\\[Toast\\] .*") + text)).size();
        };
        server.Fault(route, "status", status);
        SignInAndChoose();
        app->Expect("popupTitle", 30);
        app->Wait(2);
        EXPECT_EQ(toasts("Playing as"), 0);
        EXPECT_EQ(toasts("Login Successful"), 0);
        // Only the player whom the first data signed out had been signed in.
        EXPECT_EQ(toasts("You are logged out"), std::string_view(route) == "persona-token" ? 0 : 1);
        EXPECT_TRUE(app->Shows("loginButton"));
        Restart();
    }
    const auto from = lines.size();
    SignInAndChoose();
    app->Absent("loginButton", 30);
    app->Wait(2);
    for (const char* told : {"Playing as : ", "Login Successful"})
        EXPECT_EQ(lines.mid(from).filter(QRegularExpression(QString("^\\[Toast\\] .*") + told)).size(), 1) << told;

    // They stand below the app bar, clear of its logo, title and wallet.
    const auto* panel = application->Canvas().findChild<QQuickItem*>("toastPanel");
    QQuickItem* wallet = app->Find("coinText");
    ASSERT_TRUE(panel && wallet);
    const QList<trelm::ToastItem*> shown = panel->findChildren<trelm::ToastItem*>();
    EXPECT_EQ(shown.size(), 2);
    for (const trelm::ToastItem* toast : shown)
        EXPECT_GE(toast->mapToScene({0, 0}).y(), wallet->mapRectToScene(wallet->boundingRect()).bottom());
}

TEST_F(SignInJourney, OpeningAScreenReportsItWithTheTimeSpentOnTheOneBefore)
{
    SignInAndChoose();
    app->Absent("loginButton", 30);
    app->Absent("\"Choose your player\"", 30);
    app->Wait(1); // the sheet slides away
    const auto pages = [this] {
        std::vector<std::string> bodies;
        for (const auto& event : server.Requests("analytics"))
            if (event.body.find("PageOpened") != std::string::npos)
                bodies.push_back(event.body);
        return bodies;
    };
    ASSERT_TRUE(app->WaitFor([] { return engine::http::InFlight() == 0; }, 10));
    EXPECT_TRUE(pages().empty()) << "home is the first screen: nothing came before it";
    app->Tap("profileButton");
    ASSERT_TRUE(app->WaitFor([&] { return !pages().empty(); }, 10));
    const auto opened = pages();
    ASSERT_EQ(opened.size(), 1u);
    for (const char* part : {"duration_on_previous_page", "ProfileScreen", "Menu"})
        EXPECT_NE(opened[0].find(part), std::string::npos) << part << " in " << opened[0];
}

TEST_F(SignInJourney, WithDataSharingOffNoAnalyticsEventLeaves)
{
    SignInAndOpenTheProfile();
    app->Tap("dataSharingButton");
    app->Expect("\"Off\"");
    // Events sent before the switch may still be on their way.
    ASSERT_TRUE(app->WaitFor([] { return engine::http::InFlight() == 0; }, 10));
    const auto sent = server.Requests("analytics").size();
    app->Wait(kBetweenTaps);
    app->Tap("appearanceButton");
    app->Expect("lightModeButton");
    app->Wait(1);
    app->Tap("lightModeButton");
    app->Wait(kBetweenTaps);
    app->Tap("applyButton");
    app->Absent("applyButton");
    app->Back();
    app->Wait(2);
    EXPECT_FALSE(engine::Theme::Get().IsDark());
    EXPECT_EQ(server.Requests("analytics").size(), sent);
}

TEST_F(SignInJourney, EveryScreenOfTheSignInIsDrawnInBothModes)
{
    ShotBoth("home-signed-out");
    app->Tap("loginButton");
    ChooseOnThePage("account-full");
    app->Expect("\"Choose your player\"", 30);
    app->Wait(1);
    ShotBoth("persona");
    app->Tap("personaRow");
    app->Wait(0.3);
    app->Tap("confirmPersonaButton");
    app->Absent("loginButton", 30);
    app->Wait(3);
    ShotBoth("home");
    app->Tap("profileButton");
    app->Wait(1);
    ShotBoth("profile");
}

/// The app started with no configuration, against the sandbox on the port that the packaged environment names.
class PackagedEnvironmentJourney : public SignInJourney {
protected:
    void SetUp() override
    {
        try {
            packaged.emplace(TRELM_SANDBOX_PORT);
        } catch (const std::exception& taken) {
            GTEST_SKIP() << "the sandbox's own port is taken: " << taken.what();
        }
        isPackaged = true;
        Start();
    }

    void TearDown() override { Stop(); }

    std::optional<sandbox::Server> packaged;
};

TEST_F(PackagedEnvironmentJourney, SignsInThroughTheSandboxThatThePackagedEnvironmentNames)
{
    app->Tap("loginButton");
    const auto address = [this] {
        std::optional<std::string> opened;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(opened = browser.TakeAddress()) && std::chrono::steady_clock::now() < limit)
            app->Wait(0.05);
        return opened;
    }();
    ASSERT_TRUE(address) << "the app opened no page";
    EXPECT_TRUE(address->starts_with(packaged->Origin())) << *address;
    support::Follow(*address, "account-full");
    app->Expect("\"Choose your player\"", 30);
    app->Wait(1);
    app->Tap("personaRow");
    app->Wait(0.3);
    app->Tap("confirmPersonaButton");
    app->Absent("loginButton", 30);
    // The token request carries the build's client secret, which the sandbox of this build knows.
    EXPECT_EQ(packaged->Requests("login").size(), 1u);
    EXPECT_FALSE(packaged->Requests("Mobile_EnterDrav").empty());
    EXPECT_TRUE(server.Requests().empty()) << "the configuration file of the other sandbox was not read";
}

/// An installed version below the lowest allowed one stops at the update popup.
class ForcedUpdateJourney : public SignInJourney {
protected:
    void SetUp() override
    {
        const std::string tooNew = R"({"MarketVersion": "99.0.0", "CdnEpoch": 0})";
        const std::string platforms =
            "{\"android\": " + tooNew + ", \"ios\": " + tooNew + ", \"editor\": " + tooNew + "}";
        server.SetRemoteConfig("ForceUpdateData",
                               "{\"remoteInt\": " + platforms + ", \"remoteProd\": " + platforms + "}");
        isSplashAwaited = false;
        Start();
    }
};

TEST_F(ForcedUpdateJourney, StopsAtAnUpdatePopupThatCannotBeDismissed)
{
    app->Expect("\"Update available\"", 30);
    app->Wait(2);
    EXPECT_TRUE(app->Shows("splash"));
    EXPECT_FALSE(app->Shows("closeButton"));
    app->Tap("button1");
    app->Wait(1);
    EXPECT_TRUE(app->Shows("\"Update available\"")) << "the store opens and the popup stays";
    EXPECT_TRUE(server.Requests("login").empty());
}

/// The remote configuration switches the card team off.
class KillSwitchJourney : public SignInJourney {
protected:
    void SetUp() override
    {
        server.SetRemoteConfig("KillSwitchData", R"({"remoteProd": {"android": {"disabledFeatures": [1]}}})");
        Start();
    }
};

TEST_F(KillSwitchJourney, TheSwitchedOffModesTileIsGreyAndDeadWhileTheOthersWork)
{
    EXPECT_FALSE(app->Find("korbitTile")->property("interactable").toBool());
    EXPECT_TRUE(app->Find("franchiseTile")->property("interactable").toBool()); // as the remote configuration says
    ShotBoth("home-card-team-off");
    SignInAndChoose("franchiseTile"); // the franchise tile signs in first
    app->Absent("loginButton", 30);
    EXPECT_FALSE(app->Find("korbitTile")->property("interactable").toBool());
}

} // namespace
