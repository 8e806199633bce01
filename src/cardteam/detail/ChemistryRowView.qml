import QtQuick
import Trelm.Engine

// A chemistry: its mark, name and what it does.
Rectangle {
    id: row
    required property var modelData

    width: parent ? parent.width : 0
    height: Math.max(Theme.touch, texts.height + Theme.gap * 2)
    radius: Theme.radius / 2
    color: Theme.surfaceRaised

    Rectangle {
        id: badge
        x: Theme.gap * 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        radius: width / 2
        color: Theme.accent
        Picture {
            anchors.centerIn: parent
            width: 48
            height: 48
            source: "icons/chemistry.svg"
            tint: Theme.onAccent
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: Theme.gap * 1.5
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 1.5
        anchors.verticalCenter: parent.verticalCenter
        Label {
            objectName: "chemistryName"
            width: parent.width
            text: row.modelData.name
            font: Theme.bodyStrong
            color: Theme.text
            elide: Text.ElideRight
        }
        Label {
            width: parent.width
            text: row.modelData.info
            font: Theme.caption
            color: Theme.textMuted
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
