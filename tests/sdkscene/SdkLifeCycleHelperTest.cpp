#include "sdkscene/SdkLifeCycleHelper.h"
#include "driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/scene/Template.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

extern void qml_register_types_Trelm_Sdk();

namespace {

TEST(SdkLifeCycleHelper, StartsFromTheSceneAndEndsAtQuit)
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
    driver.Wait(0.1);
    driver.Pause();
    driver.Resume();
    EXPECT_NE(helper->hub(), nullptr);

    application.Quit();
    EXPECT_EQ(helper->hub(), nullptr);
}

} // namespace
