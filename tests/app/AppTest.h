#pragma once

#include "Shots.h"
#include "driver/Driver.h"

#include "app/Boot.h"
#include "app/GameManager.h"
#include "app/popups/PopupManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/theme/Theme.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// The real app on the stepped clock, in a fresh profile, its menu up.
class AppTest : public testing::Test {
protected:
    AppTest()
    {
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(folder, home.filePath(folder).toUtf8());
        engine::settings::Reload();
        engine::log::SetEnabled(true);
        engine::log::SetSink([this](engine::log::Level, const QString& line) { lines << line; });
        engine::Application::Options options;
        options.isStepped = true;
        application = std::make_unique<engine::Application>(options);
        application->Show();
        driver = std::make_unique<driver::Driver>(*application);
        trelm::Boot();
        driver->Settle();
        game = trelm::GameManager::Instance();
        popups = trelm::PopupManager::Instance();
    }

    ~AppTest() override
    {
        engine::Theme::Get().SetDark(true);
        driver.reset();
        application.reset();
        engine::log::SetSink({});
    }

    void Frame() { application->Step(1.0 / 60); }

    /// Pictures in both colour modes, checked to have been drawn; kept in TRELM_SHOTS when it is set.
    void ShotBoth(const QString& name) { ::ShotBoth(*driver, home.path(), name); }

    QTemporaryDir home;
    QStringList lines;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<driver::Driver> driver;
    trelm::GameManager* game = nullptr;
    trelm::PopupManager* popups = nullptr;
};
