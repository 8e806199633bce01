import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The card sets: the list of sets with its bar, and over it, as their states show them, a set's detail, the
// binder's cards for one of its positions and the redeem screen.
SetsLoader {
    id: screen
    auctionGridScroll: grid
    emptyStateObject: empty
    filterBar: bar
    filterBtn: filterButton.handler
    filterRedDot: redDot
    setsScreen: list
    setDetailLoader: detail
    binderView: binderView
    auctionView: auctionView
    redeemScreen: redeem
    defaultSortOrderIndex: 0

    Item {
        id: list
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }
        SetsFilterBar {
            id: bar
            objectName: "setsBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Theme.touch + Theme.gap * 2
            sortTypeButton: sortButton.handler
            sortOrderingButton: orderButton.handler
            itemsCountText: count

            Rectangle {
                anchors.fill: parent
                color: Theme.surface
            }
            Label {
                id: count
                objectName: "setsCount"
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
                    objectName: "setsSort"
                    Accessible.name: "Sort by"
                    icon: "icons/sort.svg"
                }
                IconButton {
                    id: orderButton
                    objectName: "setsOrder"
                    Accessible.name: bar.currentSortOrderIndex === 1 ? "Ascending" : "Descending"
                    icon: bar.currentSortOrderIndex === 1 ? "icons/ascending.svg" : "icons/descending.svg"
                }
                IconButton {
                    id: filterButton
                    objectName: "setsFilter"
                    Accessible.name: "Filter"
                    icon: "icons/filter.svg"
                    Rectangle {
                        id: redDot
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
            objectName: "setsGrid"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            contentType: DynamicScroll.ContentType.Grid
            columnCount: 1
            paddingLeft: Theme.margin
            paddingRight: Theme.margin
            paddingTop: Theme.margin
            paddingBottom: Theme.margin
            tupleSpacing: Theme.gap * 2
        }
        EmptyStateView {
            id: empty
            objectName: "setsEmpty"
            anchors.fill: grid
        }
    }
    SetDetailLoaderView {
        id: detail
        objectName: "setDetail"
        anchors.fill: parent
        visible: false
    }
    SetsBinderViewView {
        id: binderView
        objectName: "setBinderView"
        anchors.fill: parent
        visible: false
    }
    SetsAuctionViewView {
        id: auctionView
        objectName: "setAuctionView"
        anchors.fill: parent
        visible: false
    }
    SetsRedeemScreenView {
        id: redeem
        objectName: "setRedeemScreen"
        anchors.fill: parent
        visible: false
    }
}
