import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// An auction as a row: the card on the left, its prices and the time left beside it.
AuctionCard {
    id: row
    width: 996
    height: 420
    playerCard: card
    auctionTimeText: timeLeft.text
    auctionTimeIcon: timeLeft.icon

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surfaceRaised
    }

    UICardView {
        id: card
        x: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        // The tile fits the row; a tap on the row, not on the card, opens the detail.
        width: 264
        height: 370
    }

    Column {
        id: details
        anchors.left: card.right
        anchors.leftMargin: Theme.gap * 3
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 3
        anchors.top: card.top
        spacing: Theme.gap / 2

        Label {
            objectName: "auctionName"
            width: parent.width
            text: row.playerName
            font: Theme.heading
            color: Theme.text
        }
        Label {
            width: parent.width
            text: row.positionLine
            font: Theme.caption
            color: Theme.textMuted
        }
    }

    // Winning or outbid, on the list of the player's bids.
    RoundedRect {
        objectName: "auctionStanding"
        visible: row.standing !== AuctionCard.None
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gap * 2
        width: standingText.implicitWidth + Theme.gap * 3
        height: standingText.implicitHeight + Theme.gap
        radius: height / 2
        color: row.standing === AuctionCard.Winning ? Theme.success : Theme.danger
        Label {
            id: standingText
            anchors.centerIn: parent
            key: row.standingKey
            font: Theme.caption
            color: Theme.onAccent
        }
    }

    Grid {
        anchors.left: details.left
        anchors.right: details.right
        anchors.top: details.bottom
        anchors.topMargin: Theme.gap * 2
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap * 2

        component Figure: Column {
            id: figure
            property alias caption: captionLabel.key
            property alias value: valueLabel.text
            property alias valueName: valueLabel.objectName
            property string icon
            property color tint: Theme.gold
            width: (details.width - Theme.gap * 2) / 2
            Label {
                id: captionLabel
                font: Theme.caption
                color: Theme.textMuted
            }
            Row {
                spacing: Theme.gap / 2
                Picture {
                    visible: figure.icon !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    source: figure.icon
                    tint: figure.tint
                }
                Label {
                    id: valueLabel
                    font: Theme.figures
                    color: Theme.text
                }
            }
        }

        Figure {
            caption: "L_current_bid"
            value: row.bidText
            valueName: "auctionBid"
            icon: "icons/coin.svg"
        }
        Figure {
            caption: "L_buy_now"
            value: row.buyNowText
            valueName: "auctionBuyNow"
            icon: "icons/coin.svg"
        }
        Figure {
            caption: "L_bids"
            value: row.bidCountText
            valueName: "auctionBidCount"
        }
        Column {
            width: (details.width - Theme.gap * 2) / 2
            Label {
                key: "L_time_left"
                font: Theme.caption
                color: Theme.textMuted
            }
            AuctionTimeLeft {
                id: timeLeft
            }
        }
    }
}
