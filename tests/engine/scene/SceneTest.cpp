/*
 * Runs small QML scenes in a stepped application and checks component lifecycle, background jobs,
 * and the driver with its scripts. Make instantiates a scene on the canvas, the driver's waits
 * then run frames, and the tests read the outcome from the probes' shared journal, from item
 * properties or from what is shown. Frames pass only while the driver works, so a test that
 * expects a component to start or update has to wait first.
 */
#include "Probe.h"
#include "driver/Driver.h"
#include "driver/Script.h"

#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Jobs.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>

#include <chrono>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

// Qt's build tools generate such a function for a QML module; it registers the module's types and
// has to run before a scene that uses them is loaded.
extern void qml_register_types_Trelm_Tests();

namespace {

class SceneTest : public testing::Test {
protected:
    static void SetUpTestSuite() { qml_register_types_Trelm_Tests(); }

    SceneTest()
    {
        engine::Application::Options options;
        options.isStepped = true;
        application = std::make_unique<engine::Application>(options);
        application->Show();
        driver = std::make_unique<driver::Driver>(*application);
        // The journal is static and would otherwise still hold the previous test's entries.
        Probe::journal.clear();
    }

    ~SceneTest() override
    {
        // The driver was built on the application, so it goes first.
        driver.reset();
        application.reset();
    }

    // Gives null when nothing could be instantiated, so callers check the result before use.
    QQuickItem* Make(const QString& file)
    {
        QQuickItem* root = engine::Template(":/Trelm/Tests/engine/scene/" + file).Instantiate(&application->Canvas());
        if (root)
            root->setSize(application->Canvas().size());
        return root;
    }

    std::unique_ptr<engine::Application> application;
    std::unique_ptr<driver::Driver> driver;
};

TEST_F(SceneTest, ComponentsFollowTheirAncestorsVisibility)
{
    QQuickItem* root = Make("Nested.qml");
    ASSERT_NE(root, nullptr);
    // One frame is enough for the starts, which come after both components are awake and enabled.
    driver->Wait(1.0 / 60);
    EXPECT_EQ(Probe::journal.join(", "),
              "outer awake, outer enable, inner awake, inner enable, outer start, inner start");

    Probe::journal.clear();
    root->setVisible(false);
    // Sorting drops the order of the two entries: only what happened is checked here, not which
    // came first.
    Probe::journal.sort();
    EXPECT_EQ(Probe::journal.join(", "), "inner disable, outer disable");
    Probe::journal.clear();
    root->setVisible(true);
    Probe::journal.sort();
    EXPECT_EQ(Probe::journal.join(", "), "inner enable, outer enable");
}

TEST_F(SceneTest, DestroyingFromItsOwnUpdateEndsWhatItOwns)
{
    QQuickItem* root = Make("Nested.qml");
    auto* outer = root->findChild<Probe*>("outer");
    ASSERT_NE(outer, nullptr);
    QPointer<Probe> watched = outer;

    int raised = 0;
    int resumed = 0;
    double tweened = 0;
    engine::Event<> event;
    event.Add(outer, [&] { ++raised; });
    engine::Tween::Value(outer, 0, 1, 1, [&](double value) { tweened = value; });
    // The counter is a parameter, not a capture: the lambda is a temporary that is gone after this
    // statement, while the coroutine's frame keeps its parameters, here a reference to a local
    // that outlives the routine.
    engine::StartRoutine(outer, [](int& count) -> engine::Routine {
        for (;;) {
            ++count;
            co_await engine::NextFrame();
        }
    }(resumed));
    outer->onUpdate = [outer] { engine::Destroy(outer); };

    driver->Wait(0.1);
    // Taken once the component has ended itself. During the next half second a routine still alive
    // would go on counting frame by frame, and the event raised afterwards would reach a listener
    // still attached.
    const int resumedBefore = resumed;
    const double tweenedBefore = tweened;
    driver->Wait(0.5);
    event.Raise();

    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(resumed, resumedBefore);
    EXPECT_EQ(tweened, tweenedBefore);
    EXPECT_TRUE(Probe::journal.contains("inner destroy"));
    EXPECT_TRUE(Probe::journal.contains("outer destroy"));
}

// A component that another deletes during a frame's pass, before its own turn, is skipped by that pass.
TEST_F(SceneTest, AComponentDeletedInAPassMissesItsTurn)
{
    QQuickItem* root = Make("Nested.qml");
    auto* outer = root->findChild<Probe*>("outer");
    auto* inner = root->findChild<Probe*>("inner");
    ASSERT_TRUE(outer && inner);
    driver->Wait(1.0 / 60);
    int innerUpdates = 0;
    inner->onUpdate = [&] { ++innerUpdates; };
    driver->Wait(1.0 / 60);
    ASSERT_EQ(innerUpdates, 1) << "the outer one comes first, the inner one after it";
    // The pointer is set to null as its target is deleted, so a further update of the outer one
    // deletes null, which does nothing. A pass that still visited the inner one would touch freed
    // memory.
    outer->onUpdate = [&] { delete std::exchange(inner, nullptr); };
    driver->Wait(1.0 / 60);
    EXPECT_EQ(innerUpdates, 1);
    EXPECT_EQ(inner, nullptr);
}

TEST_F(SceneTest, DriverWorksTheControlsAsAPersonWould)
{
    ASSERT_NE(Make("Playground.qml"), nullptr);
    driver->Settle();

    driver->Tap("tapButton");
    // The inner quotes make the target a shown text. It is the button's own, so this tap counts as
    // well and the text becomes "Tapped 2".
    driver->Tap("\"Tapped 1\"");
    driver->Expect("\"Tapped 2\"");

    driver->Type("nameField", "Hello there, friend");
    // The field keeps the first 12 of the 19 characters typed.
    EXPECT_EQ(driver->Find("nameField")->property("text").toString(), "Hello there,");

    driver->Tap("toggle");
    EXPECT_TRUE(driver->Find("toggle")->property("isOn").toBool());

    EXPECT_FALSE(driver->Shows("\"Row 20\""));
    driver->Drag("list", 0, -1400);
    driver->Wait(2);
    driver->Expect("\"Row 30\"");
    EXPECT_FALSE(driver->Shows("\"Row 1\""));
    // A negative wheel step goes back towards the first row, whereas the negative drag above went
    // towards later ones.
    driver->Wheel("list", -3000);
    driver->Wait(1);
    driver->Expect("\"Row 1\"");

    const QTemporaryDir folder;
    driver->Shot(folder.filePath("playground.png"));
    EXPECT_TRUE(QFileInfo(folder.filePath("playground.png")).size() > 1000);
}

TEST_F(SceneTest, AWaitGivesWorkOffTheMainThreadTheRealTimeItTakes)
{
    // A picture decoded on a pool thread on a busy machine: the stepped clock must not run past it, or a shot
    // taken a second after a screen opens would catch its pictures missing.
    bool handedIn = false;
    engine::jobs::RunInBackground([]() -> engine::jobs::Job {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return [] {};
    });
    // The flag is set by the job handed back, not by the background part, so the wait must cover
    // both the sleep and that job's run.
    engine::jobs::RunInBackground([&handedIn]() -> engine::jobs::Job {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return [&handedIn] { handedIn = true; };
    });
    EXPECT_EQ(engine::jobs::InBackground(), 2);
    driver->Wait(2);
    EXPECT_TRUE(handedIn);
    EXPECT_EQ(engine::jobs::InBackground(), 0);
}

TEST_F(SceneTest, ACoveredOrDisabledControlCannotBeTapped)
{
    ASSERT_NE(Make("Playground.qml"), nullptr);
    driver->Settle();
    for (const auto& [target, why] : {std::pair{"coveredButton", "coveredButton is covered by cover"},
                                      std::pair{"disabledButton", "disabledButton is disabled"}}) {
        try {
            driver->Tap(target);
            // Reached only when the tap did not throw. It records the failure without leaving the
            // loop, so the other target is still tried.
            ADD_FAILURE() << target << " was tapped";
        } catch (const driver::Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(why), std::string::npos) << failure.what();
        }
    }
}

TEST_F(SceneTest, NothingIsTappedWhileInputIsOff)
{
    ASSERT_NE(Make("Playground.qml"), nullptr);
    driver->Settle();
    engine::input::SetEnabled(false);
    // An EXPECT lets the test go on and switch input back on even when this fails. "Tapped 1"
    // below then shows that the refused tap was not counted.
    EXPECT_THROW(driver->Tap("tapButton"), driver::Failure);
    engine::input::SetEnabled(true);
    driver->Tap("tapButton");
    driver->Expect("\"Tapped 1\"");
}

TEST_F(SceneTest, AScriptPlaysItsStepsAndStopsAtTheFirstThatFails)
{
    ASSERT_NE(Make("Playground.qml"), nullptr);
    const QTemporaryDir folder;
    // The restart and browse callbacks stay empty, so the script must not use those steps.
    driver::ScriptHost host;
    host.shotFolder = folder.path();
    std::ostringstream out;
    const QString script = R"(# every kind of step that needs no sandbox
tap tapButton
expect "Tapped 1"
type nameField Ada
drag list 0 -1400
wheel list -3000
back
pause
resume
wait 0.5
absent "Tapped 0"
shot playground.png
look
tap coveredButton
tap tapButton
)";
    // The comment on the script's first line counts as a line, which makes the covered button's
    // tap the 14th. The tap after it never runs, so the text below is still "Tapped 1".
    EXPECT_EQ(driver::PlayScript(*driver, script, host, out), 14) << out.str();
    EXPECT_NE(out.str().find("coveredButton is covered by cover"), std::string::npos) << out.str();
    EXPECT_TRUE(QFileInfo(folder.filePath("playground.png")).size() > 1000);
    EXPECT_EQ(driver->Find("nameField")->property("text").toString(), "Ada");
    EXPECT_TRUE(driver->Shows("\"Tapped 1\""));
}

} // namespace
