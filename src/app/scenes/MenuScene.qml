import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// Scene 1: the menu's screens, loaded beside the managers. The profile, the franchise screens and the card-team
// mode are made in their places when first shown, and let go when left.
UIManager {
    id: ui
    anchors.fill: parent
    topBarDisplay: topBar
    homeScreen: home
    profileSlot: profile
    profileView: ":/Trelm/App/screens/ProfileScreenView.qml"
    franchiseSlot: franchise
    franchiseView: ":/Trelm/Franchise/leagues/FranchiseHomeView.qml"
    cardTeamSlot: cardTeam
    cardTeamView: ":/Trelm/CardTeam/hub/CardTeamScreensView.qml"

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

    Item {
        id: profile
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        // One readable column, centred on a wider window.
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.column)
    }

    Item {
        id: franchise
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        // The leagues' lists flow into columns across a wider window; each screen keeps its own column.
        width: parent.width
    }

    Item {
        id: cardTeam
        // The cards won take the whole window while the top bar is put away.
        anchors.top: topBar.visible ? topBar.bottom : parent.top
        anchors.bottom: parent.bottom
        width: parent.width
    }

    TopBarView {
        id: topBar
    }
}
