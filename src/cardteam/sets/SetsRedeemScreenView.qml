import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// Before a set is redeemed: the set, then what it uses up and the other sets it affects, as two tabs.
SetsRedeemScreen {
    id: screen
    redeemBtn: redeem.handler
    cancelReedem: back.handler
    cardTemplate: face
    packCardImage: packPicture
    cardName: title
    topNavigationBar: tabs
    swipeTabController: swipes
    setItemInUseParent: itemRows
    setAffectedParent: affectedRows
    noAffectedSetsText: noAffected

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Column {
        id: head
        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap * 2

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 308
            UICardView {
                id: face
                anchors.fill: parent
                visible: !screen.isPack
            }
            RoundedRect {
                anchors.fill: parent
                visible: screen.isPack
                radius: Theme.radius / 2
                color: Theme.gold
                Picture {
                    id: packPicture
                    anchors.fill: parent
                    anchors.margins: 6
                    fillMode: Picture.Crop
                }
            }
        }
        Label {
            id: title
            objectName: "redeemTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            font: Theme.title
            color: Theme.text
        }
    }
    TopNavigationBar {
        id: tabs
        objectName: "redeemTabs"
        anchors.top: head.bottom
        anchors.topMargin: Theme.gap * 2
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.touch
        buttons: [itemsTab.entry, affectedTab.entry]
        Row {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            TabButton { id: itemsTab; objectName: "redeemItemsTab"; width: parent.width / 2; label.key: "L_items_in_set" }
            TabButton { id: affectedTab; objectName: "redeemAffectedTab"; width: parent.width / 2; label.key: "L_affected_sets" }
        }
    }
    SwipeTabController {
        id: swipes
        tabButtons: [itemsTab.handler, affectedTab.handler]
        swipeRect: screen
    }
    Flickable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.bottom: actions.top
        anchors.margins: Theme.margin
        clip: true
        contentHeight: screen.tabIndex === 0 ? itemRows.height : affected.height

        Column {
            id: itemRows
            width: parent.width
            spacing: Theme.gap
            visible: screen.tabIndex === 0
        }
        Column {
            id: affected
            width: parent.width
            spacing: Theme.gap
            visible: screen.tabIndex === 1
            Column {
                id: affectedRows
                width: parent.width
                spacing: Theme.gap
            }
            Label {
                id: noAffected
                objectName: "redeemNoAffected"
                width: parent.width
                visible: false
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                key: "L_no_affected_sets"
                font: Theme.body
                color: Theme.textMuted
            }
        }
    }
    Item {
        id: actions
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        height: Theme.touch
        PopupButton {
            id: redeem
            objectName: "redeemConfirm"
            width: parent.width
            visible: screen.isComplete
            label.key: "L_redeem_CTA"
        }
        PopupButton {
            id: back
            objectName: "redeemCancel"
            width: parent.width
            visible: !screen.isComplete
            isPrimary: false
            label.key: "L_back_to_set"
        }
    }
}
