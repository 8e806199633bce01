/*
 * Shows and hides the loading overlay through the game object, moves time on with the driver's
 * waits, and reads the overlay's flags, text and rotation. Each expectation depends on the time
 * waited since the show before it.
 */
#include "AppTest.h"

namespace {

class LoaderTest : public AppTest {
protected:
    trelm::Loader& Overlay() const { return *game->loader(); }
    QString Message() const { return Overlay().loaderText()->text(); }
};

TEST_F(LoaderTest, ASecondShowOnlyChangesTheMessageAndOneStopHidesIt)
{
    game->ShowLoadingScreen("L_LOADING", 0);
    driver->Wait(1.8);
    // At 100 degrees a second, 1.8 seconds make half a turn; the tolerance of one degree stands
    // for 10 ms.
    EXPECT_NEAR(Overlay().loader()->rotation(), 180, 1); // a turn every 3.6 seconds
    ShotBoth("loader");
    game->ShowLoadingScreen("Saving the lineup", 2); // a new duration is not applied
    EXPECT_EQ(Message(), "Saving the lineup");
    // Longer than the 2 seconds just passed, so an applied duration would have hidden the overlay
    // by now.
    driver->Wait(5);
    EXPECT_TRUE(Overlay().isLoading);
    EXPECT_TRUE(Overlay().isVisible());

    const qsizetype hidden = lines.count("Loader: Hiding loader");
    game->HideLoadingScreen();
    EXPECT_FALSE(Overlay().isLoading);
    EXPECT_FALSE(Overlay().isVisible());
    EXPECT_EQ(Overlay().loader()->rotation(), 0);
    game->HideLoadingScreen();
    EXPECT_EQ(lines.count("Loader: Hiding loader"), hidden + 2); // hiding while hidden says so too
}

TEST_F(LoaderTest, AStoppedAutomaticHideNeverFires)
{
    game->ShowLoadingScreen("L_LOADING", 2);
    EXPECT_EQ(Message(), "Loading…");
    driver->Wait(1);
    game->HideLoadingScreen();
    game->ShowLoadingScreen("L_LOADING", 0);
    // The first show's hide was due one second into this wait.
    driver->Wait(3);
    EXPECT_TRUE(Overlay().isLoading);

    game->HideLoadingScreen();
    game->ShowLoadingScreen("L_NOT_A_KEY", 1.5);
    EXPECT_EQ(Message(), "L_NOT_A_KEY");
    driver->Wait(2);
    EXPECT_FALSE(Overlay().isLoading);
}

TEST_F(LoaderTest, TheOverlayTakesTheTapsMeantForTheScreenBeneath)
{
    game->ShowLoadingScreen();
    EXPECT_THROW(driver->Tap("wordmark"), driver::Failure);
}

} // namespace
