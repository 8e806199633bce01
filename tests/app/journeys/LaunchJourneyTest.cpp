/*
 * Starts the app through its launch function and advances it by hand, to see which items exist
 * before and after the first step. One test grabs the window on both sides of that step and
 * compares the pictures, then hands the application to a driver that runs on to home. The other
 * takes the step without showing the window.
 */
#include "AppJourney.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// The app started as the program starts it: the splash's face is drawn before anything of the start is made.
class LaunchJourney : public AppJourney {
protected:
    void SetUp() override
    {
        MakeApplication();
        QString error;
        ASSERT_TRUE(trelm::LaunchApp(home.filePath("config.json"), &error)) << error.toStdString();
    }

    // Searches the whole tree below the canvas, so nested items with that object name count too.
    qsizetype Count(const QString& name) const { return application->Canvas().findChildren<QQuickItem*>(name).size(); }
};

TEST_F(LaunchJourney, TheFirstFrameIsTheSplashsFaceAloneAndTheSplashThatCoversItDrawsTheSamePicture)
{
    application->Show();
    const QImage face = application->Window().grabWindow();
    EXPECT_EQ(Count("splash"), 0) << "the splash was made before the first frame";
    EXPECT_EQ(Count("popupManager"), 0) << "the managers were made before the first frame";
    EXPECT_EQ(Count("splashProgress"), 1);

    application->Step();
    ASSERT_EQ(Count("splash"), 1);
    EXPECT_EQ(Count("popupManager"), 1);
    // One before the step and one after it: two would mean that the face stayed beneath the
    // splash.
    EXPECT_EQ(Count("splashProgress"), 1) << "the face is gone, and the splash has the one left";
    const QImage splash = application->Window().grabWindow();
    ASSERT_EQ(splash.size(), face.size());
    EXPECT_TRUE(splash == face) << "the splash does not draw what the face drew";

    app = std::make_unique<driver::Driver>(*application);
    app->Settle();
    app->Absent("splash", 30);
    app->Expect("franchiseTile", 10);
}

TEST_F(LaunchJourney, AWindowThatIsNeverDrawnStillStartsWithTheAppsFirstFrame)
{
    application->Step();
    EXPECT_EQ(Count("splash"), 1);
    EXPECT_EQ(Count("splashProgress"), 1);
}

} // namespace
