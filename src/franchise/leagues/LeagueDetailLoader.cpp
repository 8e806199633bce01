#include "LeagueDetailLoader.h"

#include "FranchiseManager.h"

#include "gateway/client/ShellHooks.h"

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
    topNavigationBar()->NavigateTo(toDoTabIndex);
    OnClick_ToDoTab();
}

void LeagueDetailLoader::OpenTab(int tabIndex, EStateKey key)
{
    // The swipe controller follows a tab chosen by a tap as well.
    if (swipeTabController())
        swipeTabController()->onManualTabSwitch.Raise(topNavigationBar()->GetTabButtonHandler(tabIndex));
    CallShell(Hooks().switchState, key, StateAdditionalData(EStateKey::FranchiseHome));
}

void LeagueDetailLoader::RefreshState(EStateKey entryState, bool /*isEnterState*/, const StateAdditionalData& /*data*/)
{
    // The header shows the league as the to-do tab last saw it.
    if (entryState == EStateKey::LeagueToDo)
        leagueTuple()->UpdateTuple(FranchiseManager::CurrentLeague(), 0);
}

void LeagueDetailLoader::OnSwipeHandler(const SwipeGestureData& swipeGestureData)
{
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
