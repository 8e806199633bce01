/*
 * Shows and hides the franchise screens as their states are entered, resumed, paused and left. The
 * states keep no data here: they act on the shell's hooks, the top bar and the FranchiseLoader
 * singleton, looking each up at the moment of use and skipping the step when the bar or the loader
 * is absent. What an enter switches on stays on until the matching exit, except the help button,
 * which also follows pause and resume.
 */
#include "franchise/states/FranchiseStates.h"

#include "franchise/leagues/FranchiseLoader.h"
#include "franchise/leagues/FranchiseManager.h"
#include "shell/ShellHooks.h"
#include "ui/bars/TopBarDisplay.h"

namespace trelm {

namespace {

constexpr const char* kFranchiseTitle = "L_FRANCHISE_CTA";

TopBarDisplay* TopBar()
{
    return CallShell(Hooks().topBar, static_cast<TopBarDisplay*>(nullptr));
}

void ShowFranchiseHome(bool shown)
{
    CallShell(Hooks().switchMenuScreens, MenuActions::ManageFranchise, shown, StateAdditionalData());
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
    ShowFranchiseHome(true);
    ShowTitle(kFranchiseTitle, true);
    ShowHelpButton(true);
    if (TopBarDisplay* bar = TopBar())
        bar->ToggleProfileButton(false);
    if (FranchiseLoader* loader = FranchiseLoader::Instance())
        loader->Initialize();
}

void FranchiseHomeState::OnResume()
{
    BaseState::OnResume();
    ShowHelpButton(true);
    ShowTitle(kFranchiseTitle, true);
    // The list is rebuilt from the stored leagues on every return, as an action may have changed them.
    if (FranchiseLoader* loader = FranchiseLoader::Instance())
        loader->Initialize();
}

// The profile button stays hidden through a pause, so OnResume need not hide it again; OnExit
// brings it back.
void FranchiseHomeState::OnPause()
{
    BaseState::OnPause();
    ShowHelpButton(false);
}

void FranchiseHomeState::OnExit()
{
    ShowFranchiseHome(false);
    ShowHelpButton(false);
    if (TopBarDisplay* bar = TopBar())
        bar->ToggleProfileButton(true);
}

void LeagueDetailsState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    ShowTitle(kFranchiseTitle, false);
    if (FranchiseLoader* loader = FranchiseLoader::Instance())
        loader->ToggleFranchiseSubState(true);
}

// The loader's sub-state is still on from OnEnter, so only the title needs setting again.
void LeagueDetailsState::OnResume()
{
    BaseState::OnResume();
    ShowTitle(kFranchiseTitle, false);
}

void LeagueDetailsState::OnExit()
{
    if (FranchiseLoader* loader = FranchiseLoader::Instance())
        loader->ToggleFranchiseSubState(false);
}

void LeagueTabState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    if (FranchiseLoader* loader = FranchiseLoader::Instance())
        loader->leagueDetailLoader()->RefreshState(Key(), true, data);
    // With no current league the title is set to an empty text, so the previous screen's title
    // does not linger.
    if (Key() == EStateKey::LeagueMemberDetail) {
        // The league's own name, which no text key matches.
        const auto& league = FranchiseManager::CurrentLeague();
        ShowTitle(league ? league->LeagueName : QString(), false);
    }
}

void LeagueTabState::OnResume()
{
    BaseState::OnResume();
    // False marks a return, where OnEnter passes true for a first showing.
    if (FranchiseLoader* loader = FranchiseLoader::Instance())
        loader->leagueDetailLoader()->RefreshState(Key(), false, additionalData);
    // Entering a member's detail puts the league's name in the shared bar, so the members tab sets
    // the franchise title again when it resumes.
    if (Key() == EStateKey::LeagueMembers)
        ShowTitle(kFranchiseTitle, false);
}

void LeagueTabState::OnSwipeHandler(const SwipeGestureData& swipeGestureData)
{
    // A member's detail ignores swipes and drags; the other four tabs pass them to the loader.
    if (FranchiseLoader* loader = FranchiseLoader::Instance(); loader && Key() != EStateKey::LeagueMemberDetail)
        loader->OnSwipeHandler(swipeGestureData);
}

void LeagueTabState::OnDragHandler(const DragGestureData& dragGestureData)
{
    if (FranchiseLoader* loader = FranchiseLoader::Instance(); loader && Key() != EStateKey::LeagueMemberDetail)
        loader->OnDragHandler(dragGestureData);
}

} // namespace trelm
