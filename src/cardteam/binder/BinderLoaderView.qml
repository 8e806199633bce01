import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The binder: its bar of sort, order, view and filter above a grid of the player's cards, three to a row.
BinderLoader {
    id: screen
    auctionGridScroll: grid
    emptyStateObject: empty
    filterBar: bar
    filterBtn: filterButton.handler
    filterRedDot: redDot

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    FilterBarBinder {
        id: bar
        objectName: "binderBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.gap * 2
        sortTypeButton: sortButton.handler
        sortOrderingButton: orderButton.handler
        changeViewButton: viewButton.handler
        itemsCountText: count

        Rectangle {
            anchors.fill: parent
            color: Theme.surface
        }
        Label {
            id: count
            objectName: "binderCount"
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.caption
            color: Theme.textMuted
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin - Theme.gap * 2
            anchors.verticalCenter: parent.verticalCenter

            IconButton {
                id: sortButton
                objectName: "binderSort"
                Accessible.name: "Sort by"
                icon: "icons/sort.svg"
            }
            IconButton {
                id: orderButton
                objectName: "binderOrder"
                Accessible.name: bar.currentSortOrderIndex === 1 ? "Ascending" : "Descending"
                icon: bar.currentSortOrderIndex === 1 ? "icons/ascending.svg" : "icons/descending.svg"
            }
            IconButton {
                id: viewButton
                objectName: "binderView"
                Accessible.name: "Change view"
                icon: ["icons/view-list.svg", "icons/view-grid.svg", "icons/view-grid-large.svg"][bar.currentViewTypeIndex]
            }
            IconButton {
                id: filterButton
                objectName: "binderFilter"
                Accessible.name: "Filter"
                icon: "icons/filter.svg"

                RoundedRect {
                    id: redDot
                    objectName: "binderFilterDot"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.gap * 1.5
                    width: Theme.gap * 1.5
                    height: width
                    radius: width / 2
                    color: Theme.danger
                    visible: false
                }
            }
        }
    }

    DynamicListView {
        id: grid
        objectName: "binderGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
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
        objectName: "binderEmpty"
        anchors.fill: grid
    }
}
