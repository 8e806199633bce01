// Answers that arrive after the sign-in or the persona that asked for them has ended.
#include "AppJourney.h"

#include "records/cardteam/CardTeamData.h"

namespace {

constexpr auto kHub = "Mobile_GetHubEntryData";

class LateAnswerJourney : public AppJourney {
protected:
    // A reply held longer than the client's read limit would end as a lost connection.
    void SetUp() override
    {
        engine::http::SetSilenceLimit(600);
        AppJourney::SetUp();
    }
    void TearDown() override { engine::http::SetSilenceLimit(m_silenceLimit); }

    /// Signs in at the page with that account and its first persona.
    void SignInAs(const std::string& account)
    {
        SignInAndChoose("loginButton", account);
        app->Absent("loginButton", 30);
    }

    bool IsHubHeld()
    {
        return app->WaitFor([this] { return server.Held(kHub) == 1; }, 30);
    }

    /// The card team waits under the overlay for the hub answer of this sign-in, and opens once it is released.
    void ExpectTheCardTeamToWaitForItsHub()
    {
        app->Wait(1);
        app->Tap("korbitTile");
        app->Wait(3);
        EXPECT_FALSE(app->Shows("browseList")) << "opened on the records of a sign-in that has ended";
        EXPECT_TRUE(app->Shows("loader"));
        server.Release(kHub);
        app->Expect("browseList", 30);
        EXPECT_TRUE(app->Shows("\"1,250,000\"")) << "this sign-in's own wallet";
    }

    const int m_silenceLimit = engine::http::SilenceLimit();
};

TEST_F(LateAnswerJourney, AHubAnswerThatOutlivesItsSignInShowsNoWalletAndTheNextAccountWaitsForItsOwn)
{
    server.Hold(kHub);
    SignInAs("account-full");
    ASSERT_TRUE(IsHubHeld());
    app->Wait(1);
    SignOut();
    server.Release(kHub); // which ends the hold too
    ASSERT_TRUE(app->WaitFor([this] { return server.Held(kHub) == 0; }, 10));
    app->Wait(2);
    for (const char* balance : {"\"1,250,000\"", "\"2,200\"", "\"18,450\""})
        EXPECT_FALSE(app->Shows(balance)) << balance << " shown signed out";
    ASSERT_NE(trelm::CardTeamData::Current(), nullptr);
    EXPECT_EQ(trelm::CardTeamData::Current()->wallet, nullptr);

    server.Hold(kHub);
    SignInAs("account-cards");
    ASSERT_TRUE(IsHubHeld());
    ExpectTheCardTeamToWaitForItsHub();
    EXPECT_EQ(server.Requests(kHub).size(), 2u);
}

TEST_F(LateAnswerJourney, AfterAChangeOfPersonaTheCardTeamWaitsForTheNewPersonasOwnRecords)
{
    SignInAs("account-full");
    ASSERT_TRUE(app->WaitFor([this] { return server.Requests(kHub).size() == 1 && !app->Shows("loader"); }, 30));
    app->Wait(1);
    app->Tap("profileButton");
    app->Wait(1);
    server.Hold(kHub);
    ChangePersona("personaRow[2]");
    app->Absent("\"Change player\"", 30);
    ASSERT_TRUE(IsHubHeld()); // the new persona's, which the toast that names it waits for too
    EXPECT_TRUE(app->Shows("\"AshgroveAir\""));
    app->Wait(1);
    app->Back();
    app->Expect("korbitTile");
    ExpectTheCardTeamToWaitForItsHub();
}

TEST_F(LateAnswerJourney, TheOldPersonasHubAnswerThatComesAfterAChangeOfPersonaChangesNothing)
{
    server.Fault(kHub, "hold*2"); // the first persona's, then the second's
    SignInAs("account-full");
    ASSERT_TRUE(IsHubHeld());
    app->Wait(1);
    app->Tap("profileButton");
    app->Wait(1);
    ChangePersona("personaRow[2]");
    app->Absent("\"Change player\"", 30);
    ASSERT_TRUE(app->WaitFor([this] { return server.Held(kHub) == 2; }, 30));
    server.Fault(kHub, "release", "1"); // the first persona's answer comes now
    ASSERT_TRUE(app->WaitFor([this] { return server.Held(kHub) == 1; }, 10));
    app->Wait(2);
    EXPECT_FALSE(app->Shows("coinText")) << "the first persona's wallet shown for the second";
    ASSERT_NE(trelm::CardTeamData::Current(), nullptr);
    EXPECT_EQ(trelm::CardTeamData::Current()->wallet, nullptr);
    app->Back();
    app->Expect("korbitTile");
    ExpectTheCardTeamToWaitForItsHub();
    EXPECT_EQ(server.Requests(kHub).size(), 2u);
}

} // namespace
