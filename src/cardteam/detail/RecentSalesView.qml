import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// The item's recent sales: a summary, then a chart of their prices or the list of them.
RecentSalesScreen {
    id: screen
    recentSalesGraph: chart
    graphViewButton: graphButton.handler
    listViewButton: listButton.handler

    Column {
        id: summary
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Label {
            objectName: "lastSold"
            width: parent.width
            text: screen.lastSoldAtText
            font: Theme.body
            color: Theme.textMuted
            elide: Text.ElideRight
        }
        Grid {
            width: parent.width
            columns: 4
            component Figure: Column {
                id: figure
                property alias caption: caption.key
                property alias value: value.text
                property alias valueName: value.objectName
                property bool coins: true
                property string emptyKey
                width: summary.width / 4
                Label { id: caption; font: Theme.caption; color: Theme.textMuted; width: parent.width; elide: Text.ElideRight }
                Row {
                    visible: value.text !== "" || figure.emptyKey === ""
                    spacing: Theme.gap / 3
                    Picture { visible: figure.coins; anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; source: "icons/coin.svg"; tint: Theme.gold }
                    Label { id: value; font: Theme.figures; color: Theme.text }
                }
                Label {
                    visible: value.text === "" && figure.emptyKey !== ""
                    width: parent.width
                    key: figure.emptyKey
                    font: Theme.body
                    color: Theme.textMuted
                    elide: Text.ElideRight
                }
            }
            Figure { caption: "L_latest_bid"; value: screen.latestBid; valueName: "latestBid" }
            Figure { caption: "L_lowest_price"; value: screen.lowestBuyNowPriceText; valueName: "lowestPrice" }
            Figure {
                caption: "L_median_price"
                valueName: "medianPrice"
                value: screen.medianPriceText
                emptyKey: "L_no_median"
            }
            Figure { caption: "L_active_auctions"; value: screen.activeAuctionText; valueName: "activeCount"; coins: false }
        }
        Row {
            spacing: Theme.gap
            DetailButton {
                id: graphButton
                objectName: "graphViewButton"
                width: 300
                isPrimary: !screen.isListView
                icon: "icons/chart-line.svg"
                label.key: "L_graph_view"
            }
            DetailButton {
                id: listButton
                objectName: "listViewButton"
                width: 300
                isPrimary: screen.isListView
                icon: "icons/view-list.svg"
                label.key: "L_list_view"
            }
        }
    }

    LineChart {
        id: chart
        objectName: "recentSalesChart"
        visible: !screen.isListView
        x: Theme.margin
        y: summary.height + Theme.gap * 2
        width: parent.width - 2 * Theme.margin
        height: Math.min(parent.height - y - Theme.margin, 700)
        lineColor: Theme.accent
        gridColor: Theme.divider
        labelColor: Theme.textMuted
        tooltipColor: Theme.surfaceRaised
        tooltipTextColor: Theme.text
        font: Theme.caption
    }

    ScrollView {
        visible: screen.isListView
        x: Theme.margin
        y: summary.height + Theme.gap * 2
        width: parent.width - 2 * Theme.margin
        height: parent.height - y
        contentHeight: list.height
        clip: true
        Column {
            id: list
            width: parent.width
            Repeater {
                model: screen.rows
                Item {
                    required property var modelData
                    width: list.width
                    height: Theme.touch * 0.8
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.gap / 2
                        Picture { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "icons/coin.svg"; tint: Theme.gold }
                        Label { objectName: "salePrice"; text: modelData.price; font: Theme.figures; color: Theme.text }
                    }
                    Label {
                        objectName: "saleAge"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.age
                        font: Theme.body
                        color: Theme.textMuted
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.divider }
                }
            }
        }
    }
}
