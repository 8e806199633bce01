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
            Rectangle {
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
    Row {
        id: tabs
        anchors.top: head.bottom
        anchors.topMargin: Theme.gap * 2
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: [{ key: "L_items_in_set", name: "redeemItemsTab" }, { key: "L_affected_sets", name: "redeemAffectedTab" }]
            delegate: Button {
                id: tab
                required property var modelData
                required property int index
                objectName: modelData.name
                Accessible.name: tabLabel.text
                width: 480
                height: Theme.touch
                onClicked: index === 0 ? screen.OnClick_ItemsInSet() : screen.OnClick_affectedItems()
                Label {
                    id: tabLabel
                    anchors.centerIn: parent
                    key: tab.modelData.key
                    font: Theme.bodyStrong
                    color: screen.tabIndex === tab.index ? Theme.accent : Theme.textMuted
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 6
                    color: screen.tabIndex === tab.index ? Theme.accent : Theme.divider
                }
            }
        }
    }
    Flickable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.bottom: actions.top
        anchors.margins: Theme.margin
        clip: true
        contentHeight: rows.height

        Column {
            id: rows
            width: parent.width
            spacing: Theme.gap

            Repeater {
                model: screen.tabIndex === 0 ? screen.setItemInUses : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "redeemItem"
                    width: rows.width
                    height: Theme.touch
                    radius: Theme.radius / 2
                    color: Theme.surface
                    Picture {
                        id: marker
                        objectName: "redeemItem_" + parent.modelData.marker
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gap * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        height: width
                        source: parent.modelData.marker === "wildcard" ? "icons/star.svg"
                              : parent.modelData.marker === "conflict" ? "icons/layers.svg" : "icons/check.svg"
                        tint: parent.modelData.marker === "tick" ? Theme.success : Theme.warning
                    }
                    Label {
                        anchors.left: marker.right
                        anchors.leftMargin: Theme.gap * 2
                        anchors.right: ovr.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.name + (parent.modelData.program ? "  ·  " + parent.modelData.program : "")
                        font: Theme.body
                        color: Theme.text
                    }
                    Label {
                        id: ovr
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap * 2
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.ovr
                        font: Theme.figures
                        color: Theme.textMuted
                    }
                }
            }
            Repeater {
                model: screen.tabIndex === 1 ? screen.setsEffected : []
                delegate: Rectangle {
                    required property string modelData
                    objectName: "redeemAffected"
                    width: rows.width
                    height: Theme.touch
                    radius: Theme.radius / 2
                    color: Theme.surface
                    Label {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gap * 3
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData
                        font: Theme.body
                        color: Theme.text
                    }
                }
            }
            Label {
                objectName: "redeemNoAffected"
                visible: screen.tabIndex === 1 && screen.setsEffected.length === 0
                width: rows.width
                horizontalAlignment: Text.AlignHCenter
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
