#pragma once

#include "gateway/support/GatewayTest.h"

#include "driver/Driver.h"
#include "engine/theme/Theme.h"

#include "franchise/leagues/FranchiseManager.h"

#include "sandbox/franchise/Leagues.h"

#include <QFileInfo>

extern void qml_register_types_Trelm_Ui();
extern void qml_register_types_Trelm_Franchise();

namespace trelm::testing {

/// A signed-in player, and the league open as the league list leaves it.
class FranchiseTest : public GatewayTest {
protected:
    /// The franchise views and the kit they are made of.
    static void SetUpTestSuite()
    {
        qml_register_types_Trelm_Ui();
        qml_register_types_Trelm_Franchise();
    }

    ~FranchiseTest() override { engine::Theme::Get().SetDark(true); }

    /// Pictures of what is shown, in both colour modes, checked to have been drawn. With TRELM_SHOTS naming a
    /// folder, they stay there to be looked at.
    void ShotBoth(driver::Driver& driver, const QString& name)
    {
        QTemporaryDir folder(qEnvironmentVariable("TRELM_SHOTS", QDir::tempPath()) + "/franchise-XXXXXX");
        folder.setAutoRemove(!qEnvironmentVariableIsSet("TRELM_SHOTS"));
        for (const bool dark : {true, false}) {
            engine::Theme::Get().SetDark(dark);
            driver.Wait(0.6);
            const QString path = folder.filePath(name + (dark ? "-dark.png" : "-light.png"));
            driver.Shot(path);
            EXPECT_GT(QFileInfo(path).size(), 1000) << path.toStdString();
        }
    }

    /// The player's leagues as the gateway lists them.
    std::shared_ptr<LeagueResponse> FetchLeagues()
    {
        std::shared_ptr<LeagueResponse> leagues;
        Network().PostJsonRequest<LeagueResponse>(
            NetworkConfig::NetworkAPIs::getMyLeagues,
            [&](std::shared_ptr<LeagueResponse> reply) { leagues = std::move(reply); },
            [](const NetworkError&) { ADD_FAILURE() << "no league list"; });
        RunUntil([&] { return bool(leagues); });
        return leagues;
    }

    /// Fetches the league list, opens the league of that name and fetches its hub.
    void OpenLeague(const char* name)
    {
        const auto leagues = FetchLeagues();
        ASSERT_TRUE(leagues);
        FranchiseManager::SetMyLeagues(leagues);
        for (const auto& league : *leagues->Leagues)
            if (league->LeagueName == name)
                FranchiseManager::SetCurrentLeague(league);
        ASSERT_EQ(FranchiseManager::CurrentLeague()->LeagueName, name);
        bool refreshed = false;
        FranchiseManager::DoRefreshLeagueHubRPC([&] { refreshed = true; });
        ASSERT_TRUE(RunUntil([&] { return refreshed; }));
    }

    /// The league as the sandbox holds it.
    sandbox::franchise::League World(const char* name) const
    {
        return server->With<sandbox::Leagues>(
            [&](sandbox::Leagues& leagues) { return leagues.Named(sandbox::MainPersona(), name); });
    }
};

} // namespace trelm::testing
