import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The player's cards that fit a position of the set, under their sort bar; the view fits the grid's columns to its
// width.
SetsBinderView {
    id: view
    auctionGridScroll: grid
    emptyStateObject: empty
    filterBar: bar

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    SetsBinderFilterBar {
        id: bar
        objectName: "setBinderBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.gap * 2
        sortTypeButton: look.sortButton
        sortOrderingButton: look.orderButton
        itemsCountText: look.count

        SetsBarLook {
            id: look
            name: "setBinder"
            ascending: bar.currentSortOrderIndex === 1
        }
    }
    DynamicListView {
        id: grid
        objectName: "setBinderGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        contentType: DynamicScroll.ContentType.Grid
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
