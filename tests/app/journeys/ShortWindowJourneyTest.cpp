#include "AppJourney.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

/// A tablet-shaped window: the canvas stays 1080 units wide, so the pages are much shorter than on a phone.
class ShortWindowJourney : public AppJourney {
protected:
    void SetUp() override
    {
        windowSize = {768, 1024};
        AppJourney::SetUp();
    }

    void OpenFirstLeague()
    {
        SignInAndChoose();
        app->Absent("loginButton", 30);
        app->Wait(2);
        app->Tap("franchiseTile");
        app->Expect("leagueList", 30);
        app->Wait(1);
        while (app->Shows("helpNextButton")) {
            app->Tap("helpNextButton");
            app->Wait(1);
        }
        app->Tap("leagueCardButton");
        app->Expect("toDoCard", 30);
        app->Wait(1);
    }
};

TEST_F(ShortWindowJourney, HomeScrollsItsTilesOutFromUnderTheSignInButton)
{
    app->Drag("korbitTile", 0, -900);
    app->Wait(1);
    app->Tap("newsTile");
    std::optional<std::string> address;
    EXPECT_TRUE(app->WaitFor([&] { return (address = browser.TakeAddress()).has_value(); }, 20));
    EXPECT_NE(address.value_or("").find("/news"), std::string::npos);
    app->Wait(0.3); // a finger lifts between two buttons for longer than the app-wide lock holds
    // The button stays where it was and still signs in.
    SignInAndChoose();
    app->Absent("loginButton", 30);
}

TEST_F(ShortWindowJourney, TheToDoAndMemberActionsScrollIntoReach)
{
    OpenFirstLeague();
    app->Drag("toDoCard", 0, -600);
    app->Wait(1);
    app->Tap("toggleAutoPilotButton");
    app->Expect("confirmAutoPilotButton");
    app->Wait(1); // the sheet slides in
    app->Tap("closeButton");
    app->Absent("confirmAutoPilotButton");
    app->Wait(1);

    app->Tap("membersTab");
    app->Wait(1);
    app->Tap("memberButton[2]");
    app->Expect("memberHeader");
    app->Wait(1);
    app->Drag("memberHeader", 0, -600);
    app->Wait(1);
    // The last action is within reach, uncovered.
    const QList<QQuickItem*> controls = app->Controls();
    EXPECT_TRUE(std::ranges::any_of(
        controls, [](const QQuickItem* control) { return control->objectName() == "removeCommissionerButton"; }));
}

TEST_F(ShortWindowJourney, TheWeekSheetKeepsItsTitleOnScreen)
{
    OpenFirstLeague();
    app->Tap("exportTab");
    app->Wait(1);
    app->Drag("exportUrlField", 0, -600);
    app->Wait(1);
    app->Tap("weekDropdownButton");
    app->Expect("\"Week 1\"");
    app->Wait(1);
    const QQuickItem* title = app->Find("popupTitle");
    ASSERT_TRUE(title);
    EXPECT_GE(title->mapToScene(QPointF()).y(), 0);
    app->Tap("closeButton");
    app->Absent("\"Week 1\"");
}

} // namespace
