#pragma once

#include "../FirstStart.h"
#include "../Shots.h"
#include "driver/Driver.h"

#include "app/Boot.h"
#include "app/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/scene/Component.h"
#include "engine/storage/Settings.h"
#include "engine/theme/Theme.h"
#include "sandbox/Server.h"
#include "shell/ShellHooks.h"
#include "support/Browser.h"
#include "ui/theme/ColorModeSwitcher.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

/// The whole app against a sandbox of its own, in a fresh profile, on the stepped clock, played as a person would.
class AppJourney : public testing::Test {
protected:
    AppJourney()
    {
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(folder, home.filePath(folder).toUtf8());
        engine::settings::Reload();
        engine::log::SetEnabled(true);
        engine::log::SetSink([this](engine::log::Level, const QString& line) { lines << line; });
        server.WriteConfig(home.filePath("config.json").toStdString());
    }

    void SetUp() override { Start(); }

    ~AppJourney() override
    {
        Stop();
        engine::log::SetSink({});
    }

    void Start()
    {
        engine::Application::Options options;
        options.isStepped = true;
        options.windowSize = windowSize;
        options.steppedStartUnixMilliseconds = startUnixMilliseconds;
        application = std::make_unique<engine::Application>(options);
        QString error;
        ASSERT_TRUE(trelm::BootApp(isPackaged ? QString() : home.filePath("config.json"), &error))
            << error.toStdString();
        application->Show();
        app = std::make_unique<driver::Driver>(*application);
        app->Settle();
        if (isSplashAwaited) {
            app->Absent("splash", 30);
            app->Wait(2); // the tiles slide in
            // What is new shows at the first start of a version.
            if (isWhatsNewClosed)
                CloseWhatsNew(*app);
        }
    }

    void Stop()
    {
        engine::ComponentLoop::BroadcastQuit();
        app.reset();
        application.reset();
        engine::http::Shutdown();
        trelm::Hooks() = {};
    }

    void Restart()
    {
        Stop();
        Start();
    }

    /// The person at the account page that the app opened: picks the account of that link.
    void ChooseOnThePage(const std::string& linkId)
    {
        std::optional<std::string> address;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(address = browser.TakeAddress()) && std::chrono::steady_clock::now() < limit)
            app->Wait(0.05);
        ASSERT_TRUE(address) << "the app opened no page";
        support::Follow(*address, linkId);
    }

    /// Signs in from that control with that account, and confirms its first persona (a lone one is marked already,
    /// and the tap on it leaves it so).
    void SignInAndChoose(const QString& from = "loginButton", const std::string& account = "account-full")
    {
        app->Tap(from);
        ChooseOnThePage(account);
        app->Expect("\"Choose your player\"", 30);
        app->Wait(1);
        app->Tap("personaRow");
        app->Wait(0.3); // a row is a button too: the finger lifts before the next
        app->Tap("confirmPersonaButton");
    }

    /// From home, through the profile and the confirmation, to the signed-out home.
    void SignOut()
    {
        app->Tap("profileButton");
        app->Wait(1);
        app->Tap("logOutButton");
        app->Wait(1);
        app->Tap("button2");
        app->Expect("loginButton", 30);
    }

    /// On the profile: switches to the persona of that row and confirms it.
    void ChangePersona(const QString& row)
    {
        app->Tap("changePersonaButton");
        app->Expect("\"Change player\"");
        app->Wait(1); // the sheet slides in
        app->Tap(row);
        app->Wait(0.3);
        app->Tap("confirmPersonaButton");
    }

    /// From home to the league list, paging through the introduction the first time.
    void OpenFranchise()
    {
        app->Tap("franchiseTile");
        app->Expect("leagueList", 30);
        app->Wait(1);
        for (int page = 0; page < 3 && app->Shows("helpNextButton"); ++page) {
            app->Tap("helpNextButton");
            app->Wait(1);
        }
        app->Absent("helpNextButton");
    }

    void ShotBoth(const QString& name) { ::ShotBoth(*app, home.path(), name); }

    /// Where the shown target is drawn, in the window.
    QRectF Box(const QString& target) const
    {
        const QQuickItem* item = app->Find(target);
        EXPECT_TRUE(item) << target.toStdString();
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }

    /// How many of a list's drawn rows stand side by side in its first line; checks that no two rows overlap and
    /// that every row lies within the list's edges.
    static int ColumnsInFirstLine(std::vector<QRectF> rows, const QRectF& edges)
    {
        EXPECT_GE(rows.size(), 2u);
        std::ranges::sort(rows, [](const QRectF& a, const QRectF& b) {
            return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
        });
        int columns = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_GE(rows[i].left(), edges.left() - 0.5) << i;
            EXPECT_LE(rows[i].right(), edges.right() + 0.5) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(rows[i].intersects(rows[j])) << j << " and " << i;
            if (qFuzzyCompare(rows[i].top(), rows[0].top()))
                ++columns;
        }
        return columns;
    }

    /// In logical pixels, set before `Start`.
    QSize windowSize{405, 877};
    /// Where wall time starts on the stepped clock, set before `Start`.
    qint64 startUnixMilliseconds = engine::Application::Options{}.steppedStartUnixMilliseconds;
    bool isSplashAwaited = true;
    /// Started as `./run` starts the app: with no configuration, through the environment packaged with it.
    bool isPackaged = false;
    bool isWhatsNewClosed = true;
    QTemporaryDir home;
    QStringList lines;
    sandbox::Server server;
    support::Browser browser;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<driver::Driver> app;
};
