/*
 * Drives the franchise leagues' part of the chain: the home list, a league's details and the tabs
 * within them. The states work on the top bar and the franchise loader, both looked up through the
 * UI manager at each use and skipped when absent. The home state fills its list on entry and
 * return, the details state toggles the loader's sub-state, and the tab state serves several keys
 * and chooses its behaviour by Key().
 */
#include "app/navigation/states/FranchiseStates.h"

#include "app/UIManager.h"

#include "franchise/leagues/FranchiseLoader.h"
#include "franchise/leagues/FranchiseManager.h"

namespace trelm {

namespace {

constexpr const char* kFranchiseTitle = "L_FRANCHISE_CTA";

FranchiseLoader* Loader()
{
    UIManager* ui = MenuUi();
    return ui ? ui->GetFranchiseLoader() : nullptr;
}

TopBarDisplay* TopBar()
{
    UIManager* ui = MenuUi();
    return ui ? ui->topBarDisplay() : nullptr;
}

void ShowTitle(const QString& title, bool homeIcon)
{
    if (TopBarDisplay* bar = TopBar())
        bar->UpdateTitle(title, true, homeIcon);
}

void ShowHelpButton(bool shown)
{
    if (TopBarDisplay* bar = TopBar())
        bar->ToggleFranchiseHelpBtn(shown);
}

} // namespace

void FranchiseHomeState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    if (UIManager* ui = MenuUi())
        ui->SwitchMenuScreens(MenuActions::ManageFranchise, true);
    ShowTitle(kFranchiseTitle, true);
    ShowHelpButton(true);
    // The profile button stays hidden until OnExit, so also while league screens lie above; the
    // help button, by contrast, comes and goes with each pause and resume.
    if (TopBarDisplay* bar = TopBar())
        bar->ToggleProfileButton(false);
    if (FranchiseLoader* loader = Loader())
        loader->Initialize();
}

void FranchiseHomeState::OnResume()
{
    BaseState::OnResume();
    ShowHelpButton(true);
    ShowTitle(kFranchiseTitle, true);
    // The list is rebuilt from the stored leagues on every return, as an action may have changed them.
    if (FranchiseLoader* loader = Loader())
        loader->Initialize();
}

void FranchiseHomeState::OnPause()
{
    // The franchise menu screen is left on here, since only OnExit switches it off.
    BaseState::OnPause();
    ShowHelpButton(false);
}

void FranchiseHomeState::OnExit()
{
    if (UIManager* ui = MenuUi())
        ui->SwitchMenuScreens(MenuActions::ManageFranchise, false);
    ShowHelpButton(false);
    if (TopBarDisplay* bar = TopBar())
        bar->ToggleProfileButton(true);
}

void LeagueDetailsState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    ShowTitle(kFranchiseTitle, false);
    if (FranchiseLoader* loader = Loader())
        loader->ToggleFranchiseSubState(true);
}

void LeagueDetailsState::OnResume()
{
    BaseState::OnResume();
    // Only the title needs restoring, as a screen above may have replaced it; the loader's
    // sub-state stays on from entry to exit.
    ShowTitle(kFranchiseTitle, false);
}

void LeagueDetailsState::OnExit()
{
    if (FranchiseLoader* loader = Loader())
        loader->ToggleFranchiseSubState(false);
}

void LeagueTabState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    // The flag tells the loader a first showing from a return: true with the entry's data here,
    // false with the kept additionalData in OnResume.
    if (FranchiseLoader* loader = Loader())
        loader->leagueDetailLoader()->RefreshState(Key(), true, data);
    if (Key() == EStateKey::LeagueMemberDetail) {
        // The league's own name, which no text key matches.
        const auto& league = FranchiseManager::CurrentLeague();
        ShowTitle(league ? league->LeagueName : QString(), false);
    }
}

void LeagueTabState::OnResume()
{
    BaseState::OnResume();
    if (FranchiseLoader* loader = Loader())
        loader->leagueDetailLoader()->RefreshState(Key(), false, additionalData);
    // Member detail puts the league's name in the title, so coming back to the members list has to
    // set the franchise title again.
    if (Key() == EStateKey::LeagueMembers)
        ShowTitle(kFranchiseTitle, false);
}

void LeagueTabState::OnSwipeHandler(const SwipeGestureData& swipeGestureData)
{
    // Member detail passes neither swipes nor drags on to the loader.
    if (FranchiseLoader* loader = Loader(); loader && Key() != EStateKey::LeagueMemberDetail)
        loader->OnSwipeHandler(swipeGestureData);
}

void LeagueTabState::OnDragHandler(const DragGestureData& dragGestureData)
{
    if (FranchiseLoader* loader = Loader(); loader && Key() != EStateKey::LeagueMemberDetail)
        loader->OnDragHandler(dragGestureData);
}

} // namespace trelm
