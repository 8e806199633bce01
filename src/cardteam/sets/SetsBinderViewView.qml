import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The player's cards that fit a position of the set, three to a row.
SetsBinderView {
    id: view
    auctionGridScroll: grid
    emptyStateObject: empty

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    DynamicListView {
        id: grid
        objectName: "setBinderGrid"
        anchors.fill: parent
        contentType: DynamicScroll.ContentType.Grid
        columnCount: 3
        paddingLeft: Theme.margin
        paddingRight: Theme.margin
        paddingTop: Theme.margin
        paddingBottom: Theme.margin
        tupleSpacing: Theme.gap * 2
        columnSpacing: Theme.gap * 2
    }
    EmptyStateView {
        id: empty
        objectName: "setBinderEmpty"
        anchors.fill: grid
    }
}
