/*
 * Runs the tabs of an open league in two halves. A tap only asks the shell for a state switch; the
 * screen changes when that state comes back through `RefreshState`, which shows the tab's screen
 * alone and then refills it. Entering a league binds the tab buttons if they are not bound yet and
 * starts on the to-do tab, and gestures go on to the receivers that are visible.
 */
#include "LeagueDetailLoader.h"

#include "FranchiseManager.h"

#include "shell/ShellHooks.h"

namespace trelm {

void LeagueDetailLoader::OnEnterLeagueDetails()
{
    if (!m_tabsAssigned) {
        m_tabsAssigned = true;
        const std::pair<int, void (LeagueDetailLoader::*)()> tabs[] = {
            {toDoTabIndex, &LeagueDetailLoader::OnClick_ToDoTab},
            {memberTabIndex, &LeagueDetailLoader::OnClick_MemberTab},
            {scheduleTabIndex, &LeagueDetailLoader::OnClick_ScheduleTab},
            {exportTabIndex, &LeagueDetailLoader::OnClick_ExportTab},
        };
        for (const auto& tab : tabs) {
            // Named, not bound: clang's tools do not yet let a lambda see a structured binding.
            const auto open = tab.second;
            topNavigationBar()->AssignButtonAction(tab.first, this, [this, open] { (this->*open)(); });
        }
    }
    if (swipeTabController())
        swipeTabController()->Init();
    // Outside the guard above, so every entry starts on the to-do tab, not just the first.
    topNavigationBar()->NavigateTo(toDoTabIndex);
    OnClick_ToDoTab();
}

void LeagueDetailLoader::OpenTab(int tabIndex, EStateKey key)
{
    // The swipe controller follows a tab chosen by a tap as well.
    if (swipeTabController())
        swipeTabController()->onManualTabSwitch.Raise(topNavigationBar()->GetTabButtonHandler(tabIndex));
    // The data names FranchiseHome whichever tab is being left: from members to schedule it still
    // does not say LeagueMembers.
    CallShell(Hooks().switchState, key, StateAdditionalData(EStateKey::FranchiseHome));
}

void LeagueDetailLoader::ShowTabScreen(EStateKey key)
{
    const std::pair<EStateKey, QQuickItem*> screens[] = {
        {EStateKey::LeagueToDo, leagueToDoScreen()},
        {EStateKey::LeagueMembers, leagueMembersScreen()},
        {EStateKey::LeagueSchedule, leagueScheduleScreen()},
        {EStateKey::LeagueExport, leagueExportScreen()},
        {EStateKey::LeagueMemberDetail, leagueMemberDetailScreen()},
    };
    // One pass shows the new screen and hides the last one. A key outside the table matches
    // nothing and hides all five.
    for (const auto& screen : screens)
        screen.second->setVisible(screen.first == key);
}

void LeagueDetailLoader::RefreshState(EStateKey entryState, bool isEnterState, const StateAdditionalData& data)
{
    ShowTabScreen(entryState);
    switch (entryState) {
    case EStateKey::LeagueToDo:
        // The header shows the league as the to-do tab last saw it.
        leagueTuple()->UpdateTuple(FranchiseManager::CurrentLeague(), 0);
        leagueToDoScreen()->RefreshScreen();
        break;
    case EStateKey::LeagueSchedule:
        // Entering runs both calls, in this order; a resume only refreshes. The members and export
        // tabs run one or the other instead.
        if (isEnterState)
            leagueScheduleScreen()->GetMatchScheduleTuple();
        leagueScheduleScreen()->RefreshScreen();
        break;
    case EStateKey::LeagueMembers:
        if (isEnterState)
            leagueMembersScreen()->InitializeScreen(data);
        else
            leagueMembersScreen()->RefreshScreen();
        break;
    case EStateKey::LeagueMemberDetail:
        // Needs the data on a resume too, so enter and resume are not told apart here.
        leagueMemberDetailScreen()->RefreshScreen(data);
        break;
    case EStateKey::LeagueExport:
        if (isEnterState)
            leagueExportScreen()->InitializeScreen(data);
        else
            leagueExportScreen()->RefreshScreen();
        break;
    default:
        break;
    }
}

void LeagueDetailLoader::OnSwipeHandler(const SwipeGestureData& swipeGestureData)
{
    // Visibility is asked at the moment of the gesture, so receivers on hidden tabs take no part.
    // Empty list entries are skipped.
    for (auto* gesture : baseGestures())
        if (gesture && gesture->isVisible())
            gesture->OnSwipeHandler(swipeGestureData);
}

void LeagueDetailLoader::OnDragHandler(const DragGestureData& dragGestureData)
{
    for (auto* gesture : baseGestures())
        if (gesture && gesture->isVisible())
            gesture->OnDragHandler(dragGestureData);
}

void LeagueDetailLoader::OnDisable()
{
    topNavigationBar()->NavigateTo(toDoTabIndex);
    if (swipeTabController())
        swipeTabController()->OnExitScreen();
}

} // namespace trelm
