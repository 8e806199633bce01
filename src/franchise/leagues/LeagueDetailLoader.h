#pragma once

#include "LeagueToDoScreen.h"
#include "LeagueTuple.h"
#include "franchise/export/LeagueExportScreen.h"
#include "franchise/members/LeagueMembersScreen.h"
#include "franchise/members/MemberActionScreen.h"
#include "franchise/schedule/LeagueScheduleScreen.h"

#include "shell/EStateKey.h"
#include "ui/bars/TopBarDisplay.h"
#include "ui/gestures/SwipeTabController.h"

namespace trelm {

/// The open league: its card as a header and a tab bar whose taps go through the screen states, so that going back
/// from any tab returns to the league list. Each tab state hands its enter and resume on through `RefreshState`.
class LeagueDetailLoader : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::TopNavigationBar, topNavigationBar)
    SCENE_REF(trelm::LeagueTuple, leagueTuple)
    /// Turns a sideways swipe into the neighbouring tab; also one of the gesture receivers.
    SCENE_OPTIONAL_REF(trelm::SwipeTabController, swipeTabController)
    SCENE_REF(trelm::LeagueToDoScreen, leagueToDoScreen)
    SCENE_REF(trelm::LeagueMembersScreen, leagueMembersScreen)
    SCENE_REF(trelm::LeagueScheduleScreen, leagueScheduleScreen)
    SCENE_REF(trelm::LeagueExportScreen, leagueExportScreen)
    SCENE_REF(trelm::MemberActionScreen, leagueMemberDetailScreen)
    /// The tab screens' gesture receivers.
    SCENE_LIST(trelm::BaseGesture, baseGestures)

public:
    static constexpr int toDoTabIndex = 0;
    static constexpr int memberTabIndex = 1;
    static constexpr int scheduleTabIndex = 2;
    static constexpr int exportTabIndex = 3;

    using Component::Component;

    /// The host is shown for a league: the to-do tab opens first.
    void OnEnterLeagueDetails();
    void OnClick_ToDoTab() { OpenTab(toDoTabIndex, EStateKey::LeagueToDo); }
    void OnClick_MemberTab() { OpenTab(memberTabIndex, EStateKey::LeagueMembers); }
    void OnClick_ScheduleTab() { OpenTab(scheduleTabIndex, EStateKey::LeagueSchedule); }
    void OnClick_ExportTab() { OpenTab(exportTabIndex, EStateKey::LeagueExport); }
    /// A tab state's enter (true, with its data) or resume (false, with the data it was entered with).
    void RefreshState(EStateKey entryState, bool isEnterState, const StateAdditionalData& data);

    /// Every receiver whose view is shown gets the gesture, in list order.
    void OnSwipeHandler(const SwipeGestureData& swipeGestureData);
    void OnDragHandler(const DragGestureData& dragGestureData);

protected:
    void OnDisable() override;

private:
    void OpenTab(int tabIndex, EStateKey key);
    /// Shows the screen of that tab state alone.
    void ShowTabScreen(EStateKey key);

    /// The tab bar adds an action with every assignment: the tabs are bound once.
    bool m_tabsAssigned = false;
};

} // namespace trelm
