#include "sdkscene/SdkLifeCycleHelper.h"
#include "driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/scene/Template.h"
#include "native/core/Control.h"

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
    native::control::SetSpy({});

    application.Quit();
    EXPECT_EQ(helper->hub(), nullptr);
}

} // namespace
