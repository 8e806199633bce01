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
    legendToggleButton: legendButton.handler
    legendaryInfo: legend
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
            sortTypeButton: look.sortButton
            sortOrderingButton: look.orderButton
            itemsCountText: look.count

            SetsBarLook {
                id: look
                name: "sets"
                ascending: bar.currentSortOrderIndex === 1
                IconButton {
                    id: filterButton
                    objectName: "setsFilter"
                    Accessible.name: "Filter"
                    icon: "icons/filter.svg"
                    RoundedRect {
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
                IconButton {
                    id: legendButton
                    objectName: "setsLegend"
                    Accessible.name: "What the marks mean"
                    icon: "icons/info.svg"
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
            columnSpacing: Theme.gap * 2
        }
        EmptyStateView {
            id: empty
            objectName: "setsEmpty"
            anchors.fill: grid
        }
        SetsLegendPanel {
            id: legend
            objectName: "setsLegendPanel"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.top: bar.bottom
            anchors.topMargin: Theme.gap
            maxHeight: grid.height - Theme.gap * 2
            visible: false
            rows: [
                { badge: "L_set_badge_multiple", key: "L_legend_multiple" },
                { badge: "L_set_badge_repeatable", key: "L_legend_repeatable" },
                { badge: "L_set_badge_time_limited", key: "L_legend_time_limited" },
                { badge: "L_set_badge_items_returned", key: "L_legend_items_returned" },
                { bar: Theme.accent, key: "L_legend_progress" },
                // The pale part of a tile's bar, as the tile draws it.
                { bar: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4), key: "L_legend_progress_suggested" },
                { bar: Theme.gold, key: "L_legend_complete" }
            ]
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
        // A list and a button: one column, centred on a wider window.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.column)
        visible: false
    }
}
