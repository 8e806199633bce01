import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// Another set that the redemption affects, by its name.
SetItemInUse {
    id: row
    objectName: "redeemAffected"
    width: parent ? parent.width : 0
    height: Theme.touch
    itemName: name

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: Theme.surface
    }
    Picture {
        id: mark
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: width
        source: "icons/layers.svg"
        tint: Theme.textMuted
    }
    Label {
        id: name
        anchors.left: mark.right
        anchors.leftMargin: Theme.gap * 2
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font: Theme.body
        color: Theme.text
    }
}
