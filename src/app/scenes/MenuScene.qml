import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam
import Trelm.App
import Trelm.Franchise

// Scene 1: the menu's screens, loaded beside the managers.
UIManager {
    id: ui
    anchors.fill: parent
    topBarDisplay: topBar
    homeScreen: home
    profileScreen: profile
    franchiseLoader: franchise
    cardTeamScreens: cardTeam

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    HomeScreenView {
        id: home
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        // One readable column, centred on a wider window.
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.column)
    }

    ProfileScreenView {
        id: profile
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        // One readable column, centred on a wider window.
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.column)
    }

    FranchiseHomeView {
        id: franchise
        anchors.fill: undefined
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        // The leagues' lists and rows keep a phone's width, centred on a wider window.
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.sheet)
        visible: false
    }

    CardTeamScreensView {
        id: cardTeam
        // The cards won take the whole window while the top bar is put away.
        anchors.top: topBar.visible ? topBar.bottom : parent.top
        anchors.bottom: parent.bottom
        width: parent.width
        visible: false
    }

    TopBarView {
        id: topBar
    }
}
