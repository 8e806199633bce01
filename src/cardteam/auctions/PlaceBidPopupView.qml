import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A bid or a buy-out to confirm: the card, the amount in coins, and the button that sends it.
PlaceBidPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    titleText: title
    descriptionText: description
    priceText: price
    placeBidText: confirm.label
    confirmBidButton: confirm
    closeBidButtons: [close, cancel]
    playerBidUICard: card

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            id: title
            objectName: "placeBidTitle"
            width: parent.width - Theme.touch
            font: Theme.title
            color: Theme.text
        }
        Row {
            width: parent.width
            spacing: Theme.gap * 2

            // The card is shown, not tapped: the sheet has no action behind it.
            UICardView {
                id: card
                width: 264
                height: 370
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - card.width - parent.spacing
                spacing: Theme.gap

                Label {
                    id: description
                    objectName: "placeBidDescription"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    maximumLineCount: 4
                    font: Theme.body
                    color: Theme.textMuted
                }
                Row {
                    visible: !window.isAddToSet
                    spacing: Theme.grid

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.touch * 0.5
                        height: width
                        source: "icons/coin.svg"
                        tint: Theme.gold
                    }
                    Label {
                        id: price
                        objectName: "placeBidPrice"
                        anchors.verticalCenter: parent.verticalCenter
                        font: Theme.figuresLarge
                        color: Theme.text
                        Accessible.name: text + " coins"
                    }
                }
            }
        }
        PopupButton { id: confirm; objectName: "confirmBidButton" }
        PopupButton { id: cancel; objectName: "cancelBidButton"; isPrimary: false; label.key: "L_cancel_CTA" }
    }

    CloseButton {
        id: close
        objectName: "closeButton"
        anchors.right: panel.right
        anchors.top: panel.top
        anchors.margins: Theme.gap
        transform: Translate { y: window.panelOffset }
    }
}
