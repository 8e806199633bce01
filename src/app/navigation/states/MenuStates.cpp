/*
 * Ties the home and profile screens to the life of their states: a screen goes off when its state
 * is paused or left, and on again when it is resumed. Entry differs, as the profile screen is
 * switched on directly while the menu state only makes sure that its scene is loaded.
 */
#include "app/navigation/states/MenuStates.h"

#include "app/Boot.h"
#include "app/UIManager.h"

#include "engine/scene/Scenes.h"

namespace trelm {

namespace {

// Does nothing while there is no menu UI manager.
void ShowMenuScreen(MenuActions screen, bool shown)
{
    if (UIManager* ui = MenuUi())
        ui->SwitchMenuScreens(screen, shown);
}

} // namespace

void MenuState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    // The splash and the managers stay; the menu scene's UI manager shows the home screen when it starts.
    if (!engine::scenes::IsLoaded(kMenuScene))
        engine::scenes::Load(kMenuScene, engine::scenes::LoadMode::Additive);
}

void MenuState::OnResume()
{
    BaseState::OnResume();
    if (UIManager* ui = MenuUi()) {
        // Screens above set titles of their own, so the home title is put back on each return.
        ui->ShowHomeTitle();
        ui->SwitchMenuScreens(MenuActions::HomeScreen, true);
    }
}

void MenuState::OnPause()
{
    BaseState::OnPause();
    ShowMenuScreen(MenuActions::HomeScreen, false);
}

void MenuState::OnExit()
{
    ShowMenuScreen(MenuActions::HomeScreen, false);
}

void ProfileScreenState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    ShowMenuScreen(MenuActions::ProfileScreen, true);
}

void ProfileScreenState::OnResume()
{
    BaseState::OnResume();
    ShowMenuScreen(MenuActions::ProfileScreen, true);
}

void ProfileScreenState::OnPause()
{
    BaseState::OnPause();
    ShowMenuScreen(MenuActions::ProfileScreen, false);
}

void ProfileScreenState::OnExit()
{
    ShowMenuScreen(MenuActions::ProfileScreen, false);
}

} // namespace trelm
