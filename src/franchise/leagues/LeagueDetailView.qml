import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The open league: its card on top, then its tabs; the tab screens fill the space below.
LeagueDetailLoader {
    id: host
    topNavigationBar: tabs
    leagueTuple: header
    swipeTabController: swipes
    baseGestures: [swipes]
    leagueToDoScreen: toDoScreen
    leagueMembersScreen: membersScreen
    leagueScheduleScreen: scheduleScreen
    leagueExportScreen: exportScreen
    leagueMemberDetailScreen: memberDetailScreen

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    LeagueCardView {
        id: header
        objectName: "leagueHeader"
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        tappable: false
    }

    TopNavigationBar {
        id: tabs
        objectName: "leagueTabs"
        y: header.y + header.height + Theme.gap * 2
        width: parent.width
        height: Theme.touch
        buttons: [toDo.entry, members.entry, schedule.entry, exportTab.entry]
        startIndex: 0

        Row {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin

            TabButton { id: toDo; objectName: "toDoTab"; width: parent.width / 4; label.key: "L_League_ToDo_Tab" }
            TabButton { id: members; objectName: "membersTab"; width: parent.width / 4; label.key: "L_League_Members_Tab" }
            TabButton { id: schedule; objectName: "scheduleTab"; width: parent.width / 4; label.key: "L_League_Schedule_Tab" }
            TabButton { id: exportTab; objectName: "exportTab"; width: parent.width / 4; label.key: "L_League_Export_Tab" }
        }
    }

    Item {
        id: content
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.gap * 2
        anchors.bottom: parent.bottom
        width: parent.width

        LeagueToDoView { id: toDoScreen; objectName: "leagueToDo"; anchors.fill: parent; visible: false }
        LeagueMembersView { id: membersScreen; objectName: "leagueMembers"; anchors.fill: parent; visible: false }
        LeagueScheduleView { id: scheduleScreen; objectName: "leagueSchedule"; anchors.fill: parent; visible: false }
        LeagueExportView { id: exportScreen; objectName: "leagueExport"; anchors.fill: parent; visible: false }
    }
    // A member's detail takes the place of the tabs as well.
    Rectangle {
        anchors.fill: parent
        visible: memberDetailScreen.visible
        color: Theme.background
    }
    MemberActionView {
        id: memberDetailScreen
        objectName: "memberDetail"
        anchors.fill: parent
        anchors.topMargin: Theme.margin
        visible: false
    }

    SwipeTabController {
        id: swipes
        objectName: "leagueSwipes"
        tabButtons: [toDo.handler, members.handler, schedule.handler, exportTab.handler]
        swipeRect: host
    }
}
