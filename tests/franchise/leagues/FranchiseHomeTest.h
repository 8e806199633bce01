/*
 * Prepares a signed-in application with no league or hub set and hooks that record state switches
 * and popups for the fixtures built on it. SetUp makes no screen: a test calls MakeHome once its
 * data is ready, and may call it again, as the old screen is closed first. TearDown closes the
 * last one.
 */
#pragma once

#include "franchise/FranchiseTest.h"

#include "franchise/leagues/FranchiseLoader.h"

#include "engine/scene/Template.h"
#include "shell/ShellHooks.h"

namespace trelm::testing {

/// The franchise home screen on the canvas, with the shell's navigation and popups recorded.
class FranchiseHomeTest : public FranchiseTest {
protected:
    using Switch = std::pair<EStateKey, EStateKey>;

    void SetUp() override
    {
        StartSignedIn();
        FranchiseManager::SetCurrentLeague(nullptr);
        FranchiseManager::SetCurrentLeagueHubData(nullptr);
        Hooks().switchState = [this](EStateKey key, const StateAdditionalData& data) {
            switches.emplace_back(key, data.Key);
        };
        Hooks().openPopup = [this](EPopupType type) { popups.push_back(type); };
        // The flag is read when the hook is called, so a test may still change it after SetUp.
        Hooks().isFirstTimeFranchiseUser = [this] { return firstTime; };
        application->Show();
        driver.emplace(*application);
    }

    void TearDown() override { CloseHome(); }

    /// A fresh screen, as the app's UI makes it.
    void MakeHome()
    {
        CloseHome();
        loader = engine::Template(":/Trelm/Franchise/leagues/FranchiseHomeView.qml")
                     .Instantiate<FranchiseLoader>(&application->Canvas());
        ASSERT_NE(loader, nullptr);
    }

    void CloseHome()
    {
        if (loader)
            engine::Destroy(loader);
        // Cleared so that a second close, such as the one in TearDown, does not destroy the screen
        // twice.
        loader = nullptr;
        application->Step(1.0 / 60);
    }

    FranchiseLoader* loader = nullptr;
    std::optional<driver::Driver> driver;
    std::vector<Switch> switches;
    std::vector<EPopupType> popups;
    bool firstTime = false;
};

} // namespace trelm::testing
