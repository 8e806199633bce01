import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// An auction as a grid cell: the card, then its current bid, buy-now price and time left.
AuctionCard {
    id: cell
    width: 300
    height: 620
    playerCard: card
    auctionTimeText: timeLeft.text
    auctionTimeIcon: timeLeft.icon

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: Theme.surfaceRaised
    }

    UICardView {
        id: card
        x: Theme.gap
        y: Theme.gap
        width: parent.width - Theme.gap * 2
        height: width * 1.4
    }

    // Winning or outbid, on the list of the player's bids.
    RoundedRect {
        objectName: "auctionStanding"
        visible: cell.standing !== AuctionCard.None
        anchors.horizontalCenter: card.horizontalCenter
        anchors.verticalCenter: card.bottom
        width: standingText.implicitWidth + Theme.gap * 3
        height: standingText.implicitHeight + Theme.gap
        radius: height / 2
        color: cell.standing === AuctionCard.Winning ? Theme.success : Theme.danger
        Label {
            id: standingText
            anchors.centerIn: parent
            key: cell.standingKey
            font: Theme.caption
            color: Theme.onAccent
        }
    }

    Column {
        anchors.left: card.left
        anchors.right: card.right
        anchors.top: card.bottom
        anchors.topMargin: Theme.gap * 2
        spacing: Theme.gap / 2

        Row {
            spacing: Theme.gap / 2
            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                source: "icons/coin.svg"
                tint: Theme.gold
            }
            Label {
                objectName: "auctionBid"
                text: cell.bidText
                font: Theme.figures
                color: Theme.text
            }
        }
        Row {
            width: parent.width
            spacing: Theme.gap / 2
            Label {
                key: "L_buy_now"
                font: Theme.caption
                color: Theme.textMuted
            }
            Label {
                objectName: "auctionBuyNow"
                text: cell.buyNowText
                font: Theme.caption
                color: Theme.text
            }
        }
        AuctionTimeLeft {
            id: timeLeft
            iconSize: 36
        }
    }
}
