/*
 * Follows the hub of a QML helper through a whole run of a stepped application: it is there once
 * the scene is made, is pumped only while the application is active, survives a pause, and is gone
 * after quitting. The second half checks that pumping asks for frames only while a job has work
 * left.
 */
#include "sdkscene/SdkLifeCycleHelper.h"
#include "driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/core/FrameDemand.h"
#include "engine/scene/Template.h"
#include "native/core/Control.h"
#include "sdk/bridge/Job.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

extern void qml_register_types_Trelm_Sdk();

namespace {

TEST(SdkLifeCycleHelper, StartsFromTheScenePumpsOnlyWhileActiveAndEndsAtQuit)
{
    qml_register_types_Trelm_Sdk();
    engine::Application::Options options;
    options.isStepped = true;
    engine::Application application(options);
    const QTemporaryDir folder;
    QFile scene(folder.filePath("Sdk.qml"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write("import QtQuick\nimport Trelm.Sdk\nSdkLifeCycleHelper { clientIdAndroid: \"trelm-tests\" }\n");
    scene.close();

    auto* helper = engine::Template(scene.fileName()).Instantiate<velk::SdkLifeCycleHelper>(&application.Canvas());
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(helper->hub(), nullptr);
    driver::Driver driver(application);
    int idles = 0;
    native::control::SetSpy(
        [&](std::string_view entry, std::span<const std::uint64_t>) { idles += entry == "velk_foundation_IHub_idle"; });
    const auto idlesWhile = [&](Qt::ApplicationState state) {
        QWindowSystemInterface::handleApplicationStateChanged(state);
        QWindowSystemInterface::flushWindowSystemEvents();
        // Cleared after the new state has been delivered, so pumps made under the former state are
        // not counted.
        idles = 0;
        driver.Wait(0.1);
        return idles;
    };
    EXPECT_GT(idlesWhile(Qt::ApplicationActive), 0);
    EXPECT_EQ(idlesWhile(Qt::ApplicationInactive), 0); // another window has the focus
    EXPECT_GT(idlesWhile(Qt::ApplicationActive), 0);
    driver.Pause();
    driver.Resume();
    EXPECT_NE(helper->hub(), nullptr);
    // The spy refers to the local counter, so it must go before the test ends.
    native::control::SetSpy({});

    // At rest the loop sleeps: a job that the hub runs a turn of in each pump must keep the frames coming until done.
    struct TwoTurns : velk::foundation::IJob {
        void execute() override { ++turns; }
        bool isDone() override { return turns == 2; }
        int turns = 0;
    };
    const auto isNextFrameAsked = [&] {
        // Drops any request still standing, so the result tells only what this one frame asked
        // for.
        engine::frames::TakeRequest();
        application.Step(1.0 / 60);
        return engine::frames::IsRequested();
    };
    EXPECT_FALSE(isNextFrameAsked()) << "with nothing to do, the pump asks for no frame";
    auto job = velk::foundation::IJob::Make<TwoTurns>();
    helper->hub()->addJob(job);
    EXPECT_TRUE(isNextFrameAsked());
    EXPECT_EQ(job->turns, 1);
    // The job takes its second turn and is done. Whether this frame still asks for another is left
    // open; the one after it must not.
    isNextFrameAsked();
    EXPECT_EQ(job->turns, 2);
    EXPECT_FALSE(isNextFrameAsked()) << "a finished job asks for no more";

    application.Quit();
    EXPECT_EQ(helper->hub(), nullptr);
}

} // namespace
