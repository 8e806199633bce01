import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The card itself with what is known of it, and below it the panel of what can be done with it.
PlayerInfoScreen {
    id: screen
    playerCard: card
    timeLeftText: bidTime
    timeLeftImage: bidTimeIcon
    myAuctionTimeLeftText: myTime
    myAuctionTimeLeftImage: myTimeIcon
    bidButton: bid.handler
    buyButton: buy.handler
    toggleAuctionPanelButton: bidToggle.handler
    auctionCancelButton: myCancel.handler
    promoteToStarterButton: promote.handler
    addToSetButton: addToSet.handler
    auctionButton: post.handler
    cancelAuctionButton: cancel.handler
    promoteToStarterPopup: promoteSheet

    property alias promoteDrag: promoteSheet.sheetDrag
    property alias isPromoteShown: promoteSheet.visible

    readonly property Item bottomPanel: screen.showBidPanel ? bidPanel
                                      : screen.showMyAuctionPanel ? myPanel
                                      : screen.showBinderPanel ? binderPanel : null

    ScrollView {
        id: scroll
        anchors.fill: parent
        anchors.bottomMargin: screen.bottomPanel ? screen.bottomPanel.height : 0
        contentHeight: info.height + Theme.margin
        clip: true

        Column {
            id: info
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 1.5

            UICardView {
                id: card
                objectName: "detailCard"
                anchors.horizontalCenter: parent.horizontalCenter
                // Whole above the action panel in a short window, down to two thirds of its size.
                height: Math.max(392, Math.min(588, scroll.height - Theme.gap))
                width: height * 420 / 588
            }
            Grid {
                width: parent.width
                columns: 2
                rowSpacing: Theme.gap
                component Fact: Column {
                    property alias caption: caption.key
                    property alias value: value.text
                    property alias valueName: value.objectName
                    width: info.width / 2
                    visible: value.text !== ""
                    Label { id: caption; font: Theme.caption; color: Theme.textMuted }
                    Label { id: value; width: parent.width - Theme.gap; font: Theme.bodyStrong; color: Theme.text; elide: Text.ElideRight }
                }
                Fact { caption: "L_team"; value: screen.teamNameText; valueName: "detailTeam" }
                Fact { caption: "L_card_type"; value: screen.cardTypeText; valueName: "detailType" }
                Fact { caption: "L_source"; value: screen.cardSourceText; valueName: "detailSource" }
                Fact { caption: "L_college"; value: screen.collegeNameText; valueName: "detailCollege" }
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: screen.descriptionText
                font: Theme.body
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
        }
    }

    component Panel: RoundedRect {
        anchors.bottom: parent.bottom
        width: parent.width
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.width: 2
        border.color: Theme.outline
        // Square below, where the panel meets the screen's edge.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.radius; color: parent.color }
        // Its figures and actions are what a toast of this card speaks of.
        ToastClearance {}
    }
    component Figure: Column {
        id: figure
        property alias caption: caption.key
        property alias value: value.text
        property alias valueName: value.objectName
        property bool coins: true
        Label { id: caption; font: Theme.caption; color: Theme.textMuted }
        Row {
            spacing: Theme.gap / 3
            Picture { visible: figure.coins; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "icons/coin.svg"; tint: Theme.gold }
            Label { id: value; font: Theme.figures; color: Theme.text }
        }
    }

    // Bidding on another player's auction; it opens and closes by its handle or a drag.
    Panel {
        id: bidPanel
        objectName: "bidPanel"
        visible: screen.showBidPanel
        height: bidToggle.height + (screen.isAuctionPanelOn ? bidBody.height + Theme.margin : 0)
        Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        clip: true

        Button {
            id: bidToggle
            property alias handler: bidToggleHandler
            objectName: "bidPanelToggle"
            width: parent.width
            height: Theme.touch
            Accessible.name: "Bid on this card"
            RoundedRect { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; width: 120; height: Theme.grid / 2; radius: height / 2; color: Theme.divider }
            Row {
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: Theme.grid / 2
                spacing: Theme.gap
                Label { key: "L_bid_panel_CTA"; font: Theme.bodyStrong; color: Theme.text }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: Theme.grid / 2
                spacing: Theme.gap / 2
                Picture { id: bidTimeIcon; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "icons/clock.svg" }
                Label { id: bidTime; objectName: "detailTimeLeft"; font: Theme.figures; legibleOn: Theme.surfaceRaised }
            }
            NimbButtonHandler { id: bidToggleHandler; buttonTag: "bidPanelToggle" }
        }
        Column {
            id: bidBody
            x: Theme.margin
            y: bidToggle.height
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            Grid {
                width: parent.width
                columns: 3
                rowSpacing: Theme.gap
                Figure { width: bidBody.width / 3; caption: "L_current_bid"; value: screen.currentBidText; valueName: "detailCurrentBid" }
                Figure { width: bidBody.width / 3; caption: "L_next_bid"; value: screen.bidIncrementText; valueName: "detailNextBid" }
                Figure { width: bidBody.width / 3; caption: "L_bids"; value: screen.totalBidCountText; valueName: "detailBidCount"; coins: false }
                Figure { width: bidBody.width / 3; caption: "L_buy_now"; value: screen.isBuyNowAvailable ? screen.buyNowPriceText : "-"; valueName: "detailBuyNow"; coins: screen.isBuyNowAvailable }
                Figure { width: bidBody.width / 3; caption: "L_max_bid"; value: screen.maxAllowedBidText; valueName: "detailMaxBid" }
            }
            Row {
                spacing: Theme.gap
                DetailButton { id: bid; objectName: "placeBidButton"; width: (bidBody.width - Theme.gap) / 2; label.key: "L_place_bid_CTA" }
                DetailButton { id: buy; objectName: "buyNowButton"; width: (bidBody.width - Theme.gap) / 2; isPrimary: false; label.key: "L_Buy_Now_CTA" }
            }
        }
    }

    // The player's own auction of the card.
    Panel {
        id: myPanel
        objectName: "myAuctionPanel"
        visible: screen.showMyAuctionPanel
        height: myBody.height + Theme.margin * 2
        Column {
            id: myBody
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            Item {
                width: parent.width
                height: Theme.touch * 0.6
                Label { key: "L_your_auction"; font: Theme.bodyStrong; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gap / 2
                    Picture { id: myTimeIcon; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "icons/clock.svg" }
                    Label { id: myTime; objectName: "myAuctionTimeLeft"; font: Theme.figures; legibleOn: Theme.surfaceRaised }
                }
            }
            Grid {
                width: parent.width
                columns: 3
                rowSpacing: Theme.gap
                Figure { width: myBody.width / 3; caption: "L_current_bid"; value: screen.myAuctionCurrentBidText; valueName: "myAuctionBid" }
                Figure { width: myBody.width / 3; caption: "L_bids"; value: screen.myAuctionTotalBidCountText; coins: false }
                Figure { width: myBody.width / 3; caption: "L_buy_now"; value: screen.myAuctionBuyNowText }
                Figure { width: myBody.width / 3; caption: "L_min_price"; value: screen.myAuctionMinBuyText }
                Figure { width: myBody.width / 3; caption: "L_max_price"; value: screen.myAuctionMaxBuyText }
            }
            DetailButton { id: myCancel; objectName: "myAuctionCancelButton"; width: parent.width; isPrimary: false; label.key: "L_cancel_auction_CTA" }
        }
    }

    // What can be done with a card of the binder.
    Panel {
        id: binderPanel
        objectName: "binderPanel"
        visible: screen.showBinderPanel
        height: binderBody.height + Theme.margin * 2
        Column {
            id: binderBody
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            Row {
                spacing: Theme.gap * 2
                component Mark: Row {
                    id: mark
                    property alias caption: caption.key
                    property bool isOn
                    spacing: Theme.gap / 3
                    opacity: isOn ? 1 : 0.5
                    Picture { anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; source: mark.isOn ? "icons/check.svg" : "icons/equal.svg"; tint: mark.isOn ? Theme.success : Theme.textMuted }
                    Label { id: caption; font: Theme.caption; color: Theme.text }
                }
                Mark { objectName: "auctionableMark"; caption: "L_auctionable"; isOn: screen.isAuctionable }
                Mark { objectName: "collectibleMark"; caption: "L_collectible"; isOn: screen.isCollectible }
                Mark { objectName: "sellableMark"; caption: "L_sellable"; isOn: screen.isSellable }
            }
            Row {
                spacing: Theme.gap
                DetailButton { id: post; objectName: "postAuctionButton"; visible: !screen.isListed; width: (binderBody.width - Theme.gap) / 2; icon: "icons/coin.svg"; label.key: "L_post_auction_CTA" }
                DetailButton { id: cancel; objectName: "cancelAuctionButton"; visible: screen.isListed; width: (binderBody.width - Theme.gap) / 2; isPrimary: false; label.key: "L_cancel_auction_CTA" }
                DetailButton { id: addToSet; objectName: "addToSetButton"; width: (binderBody.width - Theme.gap) / 2; isPrimary: false; label.key: "L_add_to_set_CTA" }
            }
            DetailButton { id: promote; objectName: "promoteButton"; width: parent.width; isPrimary: false; label.key: "L_promote_CTA" }
        }
    }

    PromoteToStarterPopupView {
        id: promoteSheet
        objectName: "promotePopup"
        anchors.fill: parent
    }
}
