#pragma once

#include "driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/scene/Template.h"
#include "engine/theme/Theme.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A stepped app showing one test scene, found under the prefix. With TRELM_SHOTS naming a folder, the pictures
/// stay there to be looked at.
class SceneFixture : public testing::Test {
protected:
    explicit SceneFixture(QString scenePrefix, const QString& shotsName) : m_scenePrefix(std::move(scenePrefix))
    {
        engine::Application::Options options;
        options.isStepped = true;
        application = std::make_unique<engine::Application>(options);
        application->Show();
        driver = std::make_unique<driver::Driver>(*application);
        folder = std::make_unique<QTemporaryDir>(qEnvironmentVariable("TRELM_SHOTS", QDir::tempPath()) + "/" +
                                                 shotsName + "-XXXXXX");
        folder->setAutoRemove(!qEnvironmentVariableIsSet("TRELM_SHOTS"));
    }

    ~SceneFixture() override
    {
        engine::Theme::Get().SetDark(true);
        driver.reset();
        application.reset();
    }

    /// The scene's root, filling the canvas, its first frames run.
    QQuickItem* Open(const QString& scene)
    {
        root = engine::Template(m_scenePrefix + scene).Instantiate(&application->Canvas());
        root->setSize(application->Canvas().size());
        driver->Settle();
        return root;
    }

    void Frame() { application->Step(1.0 / 60); }

    /// Pictures in both colour modes, checked to have been drawn.
    void ShotBoth(const QString& name)
    {
        for (const bool dark : {true, false}) {
            engine::Theme::Get().SetDark(dark);
            driver->Wait(0.1);
            const QString path = folder->filePath(name + (dark ? "-dark.png" : "-light.png"));
            driver->Shot(path);
            EXPECT_GT(QFileInfo(path).size(), 1000) << path.toStdString();
        }
    }

    std::unique_ptr<engine::Application> application;
    std::unique_ptr<driver::Driver> driver;
    QQuickItem* root = nullptr;
    std::unique_ptr<QTemporaryDir> folder;

private:
    QString m_scenePrefix;
};
