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

    // The card spans the edges of the lists below it; the tabs stand over one column of them, and the screens that
    // read as one column keep a readable column, centred.
    LeagueCardView {
        id: header
        objectName: "leagueHeader"
        width: Theme.listWidth(parent.width) - 2 * Theme.margin
        x: (parent.width - width) / 2
        y: Theme.margin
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
            width: Math.min(Theme.listWidth(parent.width), Theme.column) - 2 * Theme.margin
            x: (parent.width - width) / 2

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

        Item {
            id: readable
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.column)
        }

        LeagueToDoView { id: toDoScreen; objectName: "leagueToDo"; anchors.fill: readable; visible: false }
        LeagueMembersView { id: membersScreen; objectName: "leagueMembers"; anchors.fill: parent; visible: false }
        LeagueScheduleView { id: scheduleScreen; objectName: "leagueSchedule"; anchors.fill: parent; visible: false }
        LeagueExportView { id: exportScreen; objectName: "leagueExport"; anchors.fill: readable; visible: false }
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
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.column)
        visible: false
    }

    SwipeTabController {
        id: swipes
        objectName: "leagueSwipes"
        tabButtons: [toDo.handler, members.handler, schedule.handler, exportTab.handler]
        swipeRect: host
    }
}
