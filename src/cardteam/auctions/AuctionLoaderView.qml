import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// One auction list: its bar of count, sort, order, view and filter above the auctions as rows or as a grid of two
// or three to a row. `name` prefixes the names of its controls.
AuctionLoader {
    id: screen
    property string name
    property bool hasFilter: false

    auctionVerticalScroll: list
    auctionGridScroll: grid
    wideGridScroll: wideGrid
    emptyStateObject: empty
    filterBar: bar
    auctionFilterBar: bar
    filterBtn: hasFilter ? filterButton.handler : null
    filterRedDot: redDot

    AuctionFilterBar {
        id: bar
        objectName: screen.name + "Bar"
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
        // The count and the tools stand on the edges of the auctions below: the list's columns, or the grid's
        // whole width.
        Item {
            id: edges
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: list.visible ? list.width : parent.width
        }
        Label {
            id: count
            objectName: screen.name + "Count"
            anchors.left: edges.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.caption
            color: Theme.textMuted
        }
        Row {
            objectName: screen.name + "Tools"
            anchors.right: edges.right
            // The last glyph on the margin, as the top bar's profile stands.
            anchors.rightMargin: Theme.margin - Theme.gap
            anchors.verticalCenter: parent.verticalCenter

            IconButton {
                id: sortButton
                objectName: screen.name + "Sort"
                Accessible.name: "Sort by"
                icon: "icons/sort.svg"
            }
            IconButton {
                id: orderButton
                objectName: screen.name + "Order"
                visible: bar.isBrowse
                Accessible.name: bar.currentSortOrderIndex === 1 ? "Ascending" : "Descending"
                icon: bar.currentSortOrderIndex === 1 ? "icons/ascending.svg" : "icons/descending.svg"
            }
            IconButton {
                id: viewButton
                objectName: screen.name + "View"
                visible: bar.isBrowse
                Accessible.name: "Change view"
                icon: ["icons/view-list.svg", "icons/view-grid.svg", "icons/view-grid-large.svg"][bar.currentViewTypeIndex]
            }
            IconButton {
                id: filterButton
                objectName: screen.name + "Filter"
                visible: screen.hasFilter
                Accessible.name: "Filter"
                icon: "icons/filter.svg"

                RoundedRect {
                    id: redDot
                    objectName: screen.name + "FilterDot"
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

    Item {
        id: views
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom

        DynamicListView {
            id: list
            objectName: screen.name + "List"
            // The rows flow into as many columns as fit, centred on a wider window; the grids take the whole width.
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.listWidth(parent.width)
            flowIntoColumns: true
            paddingLeft: Theme.margin
            paddingRight: Theme.margin
            paddingTop: Theme.margin
            paddingBottom: Theme.margin
            tupleSpacing: Theme.listGap
        }
        DynamicListView {
            id: grid
            objectName: screen.name + "Grid"
            anchors.fill: parent
            visible: false
            contentType: DynamicScroll.ContentType.Grid
            columnCount: 3
            paddingLeft: Theme.margin
            paddingRight: Theme.margin
            paddingTop: Theme.margin
            paddingBottom: Theme.margin
            tupleSpacing: Theme.gap * 2
            columnSpacing: Theme.gap * 2
        }
        DynamicListView {
            id: wideGrid
            objectName: screen.name + "WideGrid"
            anchors.fill: parent
            visible: false
            contentType: DynamicScroll.ContentType.Grid
            columnCount: 2
            paddingLeft: Theme.margin
            paddingRight: Theme.margin
            paddingTop: Theme.margin
            paddingBottom: Theme.margin
            tupleSpacing: Theme.gap * 2
            columnSpacing: Theme.gap * 2
        }
        EmptyStateView {
            id: empty
            objectName: screen.name + "Empty"
            anchors.fill: parent
        }
    }
}
