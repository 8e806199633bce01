import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// A running auction of the item: bids, current bid, buy-now price and time left.
ActiveSaleTuple {
    id: row
    width: parent ? parent.width : 0
    height: Theme.touch * 1.1
    timeLeftText: timeText
    timerLeftIcon: timeIcon

    RoundedRect {
        anchors.fill: parent
        anchors.bottomMargin: Theme.gap / 2
        radius: Theme.radius / 2
        color: Theme.surfaceRaised
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.gap * 2
        width: parent.width - Theme.gap * 4
        component Cell: Row {
            property alias value: value.text
            property string icon
            property alias valueName: value.objectName
            width: parent.width / 4
            spacing: Theme.gap / 2
            Picture {
                visible: parent.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                source: parent.icon
                tint: Theme.gold
            }
            Label {
                id: value
                anchors.verticalCenter: parent.verticalCenter
                font: Theme.figures
                color: Theme.text
            }
        }
        Cell { value: row.bidCountText; valueName: "saleBids" }
        Cell { value: row.currentBidText; icon: "icons/coin.svg"; valueName: "saleBid" }
        Cell { value: row.buyNowPriceText; icon: "icons/coin.svg"; valueName: "saleBuyNow" }
        Row {
            width: parent.width / 4
            spacing: Theme.gap / 2
            Picture {
                id: timeIcon
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                source: "icons/clock.svg"
            }
            Label {
                id: timeText
                objectName: "saleTime"
                anchors.verticalCenter: parent.verticalCenter
                font: Theme.figures
            }
        }
    }
}
