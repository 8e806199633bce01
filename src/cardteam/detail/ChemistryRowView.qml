import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// A chemistry: its mark, name and what it does. The mark is the chemistry's own icon once it has come.
ChemistryTuple {
    id: row
    required property var modelData

    chemistryIconImage: loaded
    chemistry: modelData
    width: parent ? parent.width : 0
    height: Math.max(Theme.touch, texts.height + Theme.gap * 2)

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: Theme.surfaceRaised
    }
    RoundedRect {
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
            visible: !loaded.hasImage
            source: "icons/chemistry.svg"
            tint: Theme.onAccent
        }
        Picture {
            id: loaded
            objectName: "chemistryIcon"
            anchors.centerIn: parent
            width: 60
            height: 60
            visible: hasImage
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
            text: row.chemistryName
            font: Theme.bodyStrong
            color: Theme.text
            elide: Text.ElideRight
        }
        Label {
            width: parent.width
            text: row.chemistryInfo
            font: Theme.caption
            color: Theme.textMuted
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
