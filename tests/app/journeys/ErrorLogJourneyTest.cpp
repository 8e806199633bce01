/*
 * Checks that a command whose answer is a refusal or lacks its record leaves one log line naming
 * that command's API. The fixture signs in on the whole app; each case then plants a fault, opens
 * the screen that sends the command and waits for the popup. Closing the popup leads back to where
 * the next case can begin.
 */
#include "AppJourney.h"

#include <functional>

namespace {

/// The app signed in, as a player who then opens the screens whose answers fail.
class ErrorLogJourney : public AppJourney {
protected:
    void SetUp() override
    {
        Start();
        // A failed assertion in Start returns from Start alone, so without this check the sign-in
        // would go on with an app that may not exist.
        if (HasFatalFailure())
            return;
        SignInAndChoose();
        app->Absent("\"Choose your player\"", 30);
        app->Absent("loginButton", 30);
        app->Wait(1);
    }

    void OpenLeagues() { app->Tap("franchiseTile"); }

    void OpenFirstSet()
    {
        app->Tap("korbitTile");
        app->Expect("browseList", 30);
        app->Wait(2);
        app->Tap("setsTab");
        app->Expect("setsGrid", 30);
        app->Wait(2);
        app->Tap("setTile[1]");
    }
};

TEST_F(ErrorLogJourney, AnAnswerThatRefusesOrHoldsNoRecordIsLoggedUnderTheCommandThatGotIt)
{
    struct Case {
        const char* command;
        const char* kind;
        const char* value;
        std::function<void()> open;
        const char* logged;
    };
    const auto leagues = [this] { OpenLeagues(); };
    const auto set = [this] { OpenFirstSet(); };
    const Case cases[] = {
        {"Mobile_GetMyLeagues", "refuse", "The league office is closed", leagues, "API: getMyLeagues"},
        {"Mobile_GetMyLeagues", "norecord", "", leagues, "API: getMyLeagues"},
        {"Mobile_GetCardSetData", "norecord", "", set, "API: getCardSetData"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.command) + " " + each.kind);
        // The log grows over all cases; remembering its length keeps earlier failures out of this
        // case's count.
        const auto from = lines.size();
        // Planted after the sign-in and just before the screen opens, so that the screen's own
        // request meets it.
        server.Fault(each.command, each.kind, each.value);
        each.open();
        app->Expect("popupTitle", 30);
        // Exactly one line may report the failure: a second would mean that it was logged at two
        // levels.
        const QStringList failed = lines.mid(from).filter("Failed to fetch Data: ");
        ASSERT_EQ(failed.size(), 1) << failed.join("\n").toStdString();
        EXPECT_TRUE(failed.front().endsWith(each.logged)) << failed.front().toStdString();
        app->Wait(0.5);
        app->Tap("button1");
        app->Absent("popupTitle");
        app->Wait(1);
    }
}

} // namespace
