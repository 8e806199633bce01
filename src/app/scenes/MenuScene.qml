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
    walletDisplay: wallet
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
        width: parent.width
    }

    ProfileScreenView {
        id: profile
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    FranchiseHomeView {
        id: franchise
        anchors.fill: undefined
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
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

        WalletDisplayView {
            id: wallet
        }
    }
}
