#pragma once

#include "app/Shots.h"
#include "driver/Driver.h"

#include "app/Boot.h"
#include "app/popups/PopupManager.h"
#include "sandbox/Server.h"
#include "sandbox/core/Accounts.h"
#include "support/Browser.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "engine/storage/Settings.h"
#include "gateway/client/ShellHooks.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

/// The whole app signed in against a sandbox of its own, in a fresh profile, on the stepped clock, at the market.
class AuctionJourney : public testing::Test {
protected:
    AuctionJourney()
    {
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(folder, home.filePath(folder).toUtf8());
        engine::settings::Reload();
        engine::log::SetEnabled(true);
        engine::log::SetSink([this](engine::log::Level, const QString& line) { lines << line; });
        server.WriteConfig(home.filePath("config.json").toStdString());
    }

    void SetUp() override
    {
        engine::Application::Options options;
        options.isStepped = true;
        // One time for both sides, so that a countdown reads as the sandbox meant it.
        options.steppedStartUnixMilliseconds = kStart.count() * 1000;
        server.SetTime(sandbox::Time(kStart));
        application = std::make_unique<engine::Application>(options);
        QString error;
        ASSERT_TRUE(trelm::BootApp(home.filePath("config.json"), &error)) << error.toStdString();
        application->Show();
        app = std::make_unique<driver::Driver>(*application);
        app->Settle();
        app->Absent("splash", 30);
        app->Wait(2);
        app->Tap("korbitTile");
        std::optional<std::string> address;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(address = browser.TakeAddress()) && std::chrono::steady_clock::now() < limit)
            app->Wait(0.05);
        ASSERT_TRUE(address) << "the app opened no page";
        support::Follow(*address, "account-full");
        app->Expect("\"Choose your player\"", 30);
        app->Wait(1);
        app->Tap("personaRow");
        app->Tap("confirmPersonaButton");
        app->Absent("\"Choose your player\"", 30);
        app->Wait(1);
        if (!app->Shows("browseList"))
            app->Tap("korbitTile");
        app->Expect("browseList", 30);
        app->Wait(2);
    }

    ~AuctionJourney() override
    {
        engine::ComponentLoop::BroadcastQuit();
        app.reset();
        application.reset();
        engine::http::Shutdown();
        trelm::Hooks() = {};
        engine::log::SetSink({});
    }

    /// The sandbox's answer to a command, past every fault and unrecorded.
    sandbox::Json Send(const std::string& command, const sandbox::Json& payload = sandbox::Json::object())
    {
        return server.Command(sandbox::MainPersona(), "Mobile_" + command, payload);
    }
    std::int64_t Coins() { return Send("GetHubEntryData")["wallet"]["balances"]["COIN"]; }

    /// The sandbox's record, read as the app reads it.
    template <typename T>
    std::shared_ptr<T> Read(const sandbox::Json& json)
    {
        auto record = std::make_shared<T>();
        QString error;
        EXPECT_TRUE(engine::json::Read(QByteArray::fromStdString(json.dump()), *record, &error)) << error.toStdString();
        return record;
    }

    /// The bodies of the commands of that name that reached the sandbox, as sent.
    std::vector<std::string> Bodies(const std::string& command)
    {
        std::vector<std::string> bodies;
        for (const auto& exchange : server.Requests("Mobile_" + command))
            bodies.push_back(exchange.payload);
        return bodies;
    }

    void ShotBoth(const QString& name) { ::ShotBoth(*app, home.path(), name); }

    static constexpr std::chrono::seconds kStart{1'800'000'000};

    QTemporaryDir home;
    QStringList lines;
    sandbox::Server server;
    support::Browser browser;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<driver::Driver> app;
};
