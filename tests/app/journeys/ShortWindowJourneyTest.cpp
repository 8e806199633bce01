#include "AppJourney.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <optional>
#include <string>

namespace {

/// A tablet's window: drawn at a phone's scale, it shows more of each page rather than the same page larger. The
/// actions that scroll into reach on a phone are reached here after the same drags.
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

TEST_F(ShortWindowJourney, TheProfileSignsOutWithoutScrollingAndTypeKeepsAPhonesSize)
{
    SignInAndChoose();
    app->Absent("loginButton", 30);
    app->Absent("\"Choose your player\"", 30);
    app->Wait(1);
    app->Tap("profileButton");
    app->Wait(1);
    // Drawn no larger than on the widest phone: 40 units of body type stay about 16 pixels.
    EXPECT_LE(application->Scale(), 430.0 / 1080 + 1e-9);
    const QQuickItem* signOut = app->Find("logOutButton");
    ASSERT_TRUE(signOut);
    const QRectF box = signOut->mapRectToScene(signOut->boundingRect());
    EXPECT_LE(box.bottom(), application->Window().height());
    EXPECT_LE(box.width(), application->Window().width() * 0.8) << "the rows keep a readable column";
    app->Tap("logOutButton"); // no drag first
    app->Wait(1);
    app->Tap("button2");
    app->Expect("loginButton", 30);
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
