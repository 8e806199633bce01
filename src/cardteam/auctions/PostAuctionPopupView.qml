import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A new auction's duration, starting bid and buy-now price, each with its steps, on a sheet.
PostAuctionPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    durationText: duration
    startingBidText: startBid
    buyNowText: buyNow
    minPriceText: minPrice
    maxPriceText: maxPrice
    buyItNowToggle: buyNowSwitch
    increaseDurationButton: durationSetting.plus
    decreaseDurationButton: durationSetting.minus
    increaseStartingBidButton: startBidSetting.plus
    decreaseStartingBidButton: startBidSetting.minus
    increaseBuyNowButton: buyNowSetting.plus
    decreaseBuyNowButton: buyNowSetting.minus
    closeButtons: [close]
    postAuctionButton: post

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            objectName: "postAuctionTitle"
            width: parent.width - Theme.touch
            key: "L_post_auction_title"
            font: Theme.title
            color: Theme.text
        }
        PostAuctionField {
            id: durationSetting
            objectName: "durationSetting"
            caption: "L_auction_duration"
            minus.objectName: "decreaseDurationButton"
            plus.objectName: "increaseDurationButton"

            Label {
                id: duration
                objectName: "durationText"
                anchors.centerIn: parent
                font: Theme.bodyStrong
                color: Theme.text
            }
        }
        PostAuctionField {
            id: startBidSetting
            caption: "L_starting_bid"
            isInvalid: window.isStartBidInvalid
            minus.objectName: "decreaseStartingBidButton"
            plus.objectName: "increaseStartingBidButton"

            TextField {
                id: startBid
                objectName: "startingBidText"
                anchors.fill: parent
                anchors.leftMargin: Theme.gap * 2
                anchors.rightMargin: Theme.gap * 2
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhDigitsOnly
                font: Theme.figures
                color: Theme.text
                clip: true
                Accessible.name: "Starting bid"
            }
        }
        Item {
            width: parent.width
            height: Theme.touch

            Label {
                anchors.left: parent.left
                anchors.right: buyNowSwitch.left
                anchors.verticalCenter: parent.verticalCenter
                key: "L_offer_buy_now"
                font: Theme.bodyStrong
                color: Theme.text
            }
            Toggle {
                id: buyNowSwitch
                objectName: "buyNowToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touch * 1.5
                height: Theme.touch * 0.8
                Accessible.name: "Offer buy now"

                NimbButtonHandler {
                    buttonTag: buyNowSwitch.objectName
                    androidHaptic: 0
                }

                RoundedRect {
                    anchors.centerIn: parent
                    width: parent.width * 0.8
                    height: parent.height * 0.6
                    radius: height / 2
                    color: buyNowSwitch.isOn ? Theme.accent : Theme.divider

                    RoundedRect {
                        x: buyNowSwitch.isOn ? parent.width - width - Theme.grid / 2 : Theme.grid / 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.height - Theme.grid
                        height: width
                        radius: width / 2
                        color: buyNowSwitch.isOn ? Theme.onAccent : Theme.textMuted
                    }
                }
            }
        }
        PostAuctionField {
            id: buyNowSetting
            caption: "L_buy_now_price"
            isActive: buyNowSwitch.isOn
            isInvalid: window.isBuyNowInvalid
            minus.objectName: "decreaseBuyNowButton"
            plus.objectName: "increaseBuyNowButton"

            TextField {
                id: buyNow
                objectName: "buyNowText"
                anchors.fill: parent
                anchors.leftMargin: Theme.gap * 2
                anchors.rightMargin: Theme.gap * 2
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhDigitsOnly
                enabled: buyNowSwitch.isOn
                font: Theme.figures
                color: enabled ? Theme.text : Theme.textDisabled
                clip: true
                Accessible.name: "Buy now price"
            }
        }
        // One sentence in one face; the figures come with a leading blank of their own.
        Row {
            width: parent.width

            Label {
                key: "L_post_price_range"
                font: Theme.caption
                color: Theme.textMuted
            }
            Label {
                id: minPrice
                objectName: "minPriceText"
                font: Theme.caption
                color: Theme.textMuted
            }
            Label {
                // The blank before the word, a quarter of the type's size as in the face.
                leftPadding: Theme.caption.pixelSize / 4
                key: "L_post_price_range_to"
                font: Theme.caption
                color: Theme.textMuted
            }
            Label {
                id: maxPrice
                objectName: "maxPriceText"
                font: Theme.caption
                color: Theme.textMuted
            }
        }
        Label {
            objectName: "postPriceHint"
            visible: window.isStartBidInvalid || window.isBuyNowInvalid
            width: parent.width
            key: "L_post_price_needed"
            font: Theme.caption
            color: Theme.danger
        }
        PopupButton { id: post; objectName: "postAuctionButton"; label.key: "L_post_auction_confirm_CTA" }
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
