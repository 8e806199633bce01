import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// A card that the redemption uses up: its mark, name and program, and its rating at the right.
SetItemInUse {
    id: row
    objectName: "redeemItem"
    width: parent ? parent.width : 0
    height: Theme.touch
    itemName: name
    itemOvr: ovr
    itemProgram: program
    itemOvrContainer: ovrBox
    tickImage: tick
    wildCardImage: wildcard
    conflictImage: conflict

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: Theme.surface
    }
    Item {
        id: marks
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: width
        Picture {
            id: tick
            objectName: "redeemItem_tick"
            anchors.fill: parent
            source: "icons/check.svg"
            tint: Theme.success
        }
        Picture {
            id: wildcard
            objectName: "redeemItem_wildcard"
            anchors.fill: parent
            source: "icons/star.svg"
            tint: Theme.warning
        }
        Picture {
            id: conflict
            objectName: "redeemItem_conflict"
            anchors.fill: parent
            source: "icons/layers.svg"
            tint: Theme.warning
        }
    }
    Column {
        anchors.left: marks.right
        anchors.leftMargin: Theme.gap * 2
        anchors.right: ovrBox.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        Label {
            id: name
            width: parent.width
            elide: Text.ElideRight
            font: Theme.body
            color: Theme.text
        }
        Label {
            id: program
            width: parent.width
            elide: Text.ElideRight
            font: Theme.caption
            color: Theme.textMuted
        }
    }
    Item {
        id: ovrBox
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: ovr.implicitWidth
        height: ovr.implicitHeight
        Label {
            id: ovr
            font: Theme.figures
            color: Theme.textMuted
        }
    }
}
