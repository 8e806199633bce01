import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam
import Trelm.App

// Scene 1: the menu's screens, loaded beside the managers.
UIManager {
    id: ui
    anchors.fill: parent
    topBarDisplay: topBar
    homeScreen: home
    profileScreen: profile
    cardTeamScreens: cardTeam

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    HomeScreenView {
        id: home
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    ProfileScreenView {
        id: profile
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    CardTeamScreensView {
        id: cardTeam
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: false
    }

    TopBarView {
        id: topBar
    }
}
