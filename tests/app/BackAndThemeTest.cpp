#include "AppTest.h"

#include "app/ThemeManager.h"
#include "app/UIManager.h"

namespace {

using trelm::EColorMode;
using trelm::EStateKey;

class BackAndThemeTest : public AppTest {};

TEST_F(BackAndThemeTest, BackClosesTheTopPopupThenStepsBackThenAsksBeforeLeaving)
{
    game->SwitchState(EStateKey::ProfileScreen, {EStateKey::Menu});
    Frame();
    popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("", "Beneath"));
    popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("", "On top"));
    driver->Wait(0.6);

    driver->Back();
    driver->Wait(0.6);
    EXPECT_FALSE(driver->Shows("\"On top\""));
    EXPECT_TRUE(driver->Shows("\"Beneath\""));
    EXPECT_EQ(game->CurrentStateKey(), EStateKey::ProfileScreen);

    driver->Back();
    driver->Back(); // the popup is gone: now the state goes
    driver->Wait(0.6);
    EXPECT_EQ(game->CurrentStateKey(), EStateKey::Menu);
    EXPECT_TRUE(game->GetUIManager()->homeScreen()->isVisible());

    driver->Back();
    driver->Wait(0.6);
    EXPECT_TRUE(popups->IsSelectedPopupOpened(trelm::EPopupType::GenericPopup));
    EXPECT_EQ(game->GetAllKeysAsText("/"), "Back/Back/Back/Back");
}

TEST_F(BackAndThemeTest, BackIsIgnoredWhileInputIsOffOrTheOverlayShows)
{
    game->SwitchState(EStateKey::ProfileScreen);
    Frame();
    game->GetUIManager()->ToggleRaycaster(false);
    driver->Back();
    game->GetUIManager()->ToggleRaycaster(true);
    game->ShowLoadingScreen();
    driver->Back();
    Frame();
    EXPECT_EQ(game->CurrentStateKey(), EStateKey::ProfileScreen);
    EXPECT_EQ(game->GetAllKeysAsText("/"), "");
}

TEST_F(BackAndThemeTest, ThePhoneIsAskedAgainOnReturnOnlyWhenTheModeFollowsIt)
{
    trelm::ThemeManager* themes = trelm::ThemeManager::Instance();
    ASSERT_NE(themes, nullptr);
    const auto refreshes = [this] { return lines.filter("##ThemeUpdate RefreshSystemTheme").size(); };

    themes->SwitchTheme(EColorMode::Light);
    EXPECT_FALSE(engine::Theme::Get().IsDark());
    themes->OnApplicationPause(true);
    themes->OnApplicationPause(false);
    themes->OnApplicationFocus(false);
    themes->OnApplicationFocus(true);
    EXPECT_EQ(refreshes(), 0);
    EXPECT_TRUE(lines.contains("##ThemeUpdate OnApplicationPause: False"));

    themes->SwitchTheme(EColorMode::SystemDefault);
    const qsizetype before = refreshes();
    themes->OnApplicationFocus(true); // already focused: nothing
    themes->OnApplicationPause(true);
    themes->OnApplicationPause(false);
    themes->OnApplicationFocus(false);
    themes->OnApplicationFocus(true);
    EXPECT_EQ(refreshes(), before + 2);
}

TEST_F(BackAndThemeTest, ASignOutOvertakesASignInsPendingColours)
{
    trelm::ThemeManager* themes = trelm::ThemeManager::Instance();
    themes->LoginStateChanged(true);
    driver->Wait(0.1);
    EXPECT_FALSE(lines.filter("##ThemeUpdate RetrieveSavedTheme").size());
    themes->LoginStateChanged(false);
    driver->Wait(0.5);
    EXPECT_FALSE(lines.filter("##ThemeUpdate RetrieveSavedTheme").size());

    themes->LoginStateChanged(true);
    driver->Wait(0.25);
    EXPECT_TRUE(lines.filter("##ThemeUpdate RetrieveSavedTheme").size());
}

} // namespace
