#include "AppJourney.h"

#include "app/GameManager.h"

namespace {

/// The sign-in, played as a person would.
class SignInJourney : public AppJourney {};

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
    app->Tap("logOutButton");
    app->Wait(1);
    app->Tap("button2");
    app->Expect("loginButton", 30);
    Restart();
    EXPECT_TRUE(app->Shows("loginButton")) << "signed out stays signed out";
}

TEST_F(SignInJourney, TheProfileChangesThePersonaAndTheSameOneAgainNeedsNoRequest)
{
    SignInAndChoose();
    app->Absent("loginButton", 30);
    app->Tap("profileButton");
    app->Wait(1);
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
    app->Tap("changePersonaButton");
    app->Expect("\"Change player\"");
    app->Wait(1);
    app->Tap("personaRow[2]");
    app->Tap("confirmPersonaButton");
    app->Expect("\"Now playing as : AshgroveAir\"", 30);
    app->Absent("\"Change player\"");
    EXPECT_TRUE(app->Shows("\"AshgroveAir\""));
    EXPECT_EQ(server.Requests("persona-code").size(), codes + 1);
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
    SignInAndChoose();
    app->Absent("loginButton", 30);
    app->Tap("profileButton");
    app->Wait(1);
    app->Tap("dataSharingButton");
    app->Expect("\"Off\"");
    EXPECT_FALSE(trelm::GameManager::userSharingEnabled());
    Restart();
    EXPECT_FALSE(trelm::GameManager::userSharingEnabled());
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
    app->Tap("confirmPersonaButton");
    app->Absent("loginButton", 30);
    app->Wait(3);
    ShotBoth("home");
    app->Tap("profileButton");
    app->Wait(1);
    ShotBoth("profile");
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

} // namespace
