import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The franchise home: the player's leagues, or the empty state when there are none; the open league's details
// take the list's place.
FranchiseLoader {
    id: loader
    anchors.fill: parent
    leagueScroll: list
    emptyStateScreen: empty
    franchiseHomeScreen: home
    leagueDetailLoader: details

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: home
        objectName: "franchiseHome"
        anchors.fill: parent

        DynamicListView {
            id: list
            objectName: "leagueList"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            // The rows flow into as many columns as fit, centred on a wider window.
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.listWidth(parent.width)
            flowIntoColumns: true
            paddingLeft: Theme.margin
            paddingRight: Theme.margin
            paddingTop: Theme.margin
            paddingBottom: Theme.margin
            tupleSpacing: Theme.listGap
        }
        EmptyStateView {
            id: empty
            objectName: "franchiseEmpty"
            anchors.fill: parent
        }
    }
    LeagueDetailView {
        id: details
        objectName: "leagueDetails"
        anchors.fill: parent
        visible: false
    }
}
