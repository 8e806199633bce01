import QtQuick
import Trelm.Engine

// A statistic or a difference: the name, a value (two when compared) and an up, down or equal mark.
Item {
    id: row
    required property var modelData
    readonly property bool isCompared: modelData.value2 !== undefined
    readonly property string mark: modelData.mark || ""

    width: parent ? parent.width : 0
    height: Theme.touch * 0.8

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.divider
    }
    // Compared, the mark says how the base card's value on the left stands, so it stands beside that value.
    Row {
        visible: row.isCompared
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.22
        spacing: Theme.gap / 2
        Label {
            objectName: "statLeft"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - (leftMark.visible ? leftMark.width + parent.spacing : 0))
            text: row.isCompared ? row.modelData.value : ""
            font: Theme.figures
            color: row.mark === "up" ? Theme.success : Theme.text
        }
        StatMark {
            id: leftMark
            visible: row.isCompared && row.mark !== ""
            mark: row.mark
        }
    }
    Label {
        objectName: "statName"
        anchors.verticalCenter: parent.verticalCenter
        x: row.isCompared ? parent.width * 0.22 : 0
        width: row.isCompared ? parent.width * 0.56 : parent.width * 0.6
        horizontalAlignment: row.isCompared ? Text.AlignHCenter : Text.AlignLeft
        text: row.modelData.name
        elide: Text.ElideRight
        font: Theme.body
        color: Theme.textMuted
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap / 2
        StatMark {
            visible: !row.isCompared && row.mark !== ""
            mark: row.mark
        }
        Label {
            objectName: "statValue"
            anchors.verticalCenter: parent.verticalCenter
            text: row.isCompared ? row.modelData.value2 : row.modelData.value
            font: Theme.figures
            color: row.isCompared && row.mark === "down" ? Theme.success : Theme.text
        }
    }
}
