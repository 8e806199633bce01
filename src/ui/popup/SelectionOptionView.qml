import QtQuick
import Trelm.Engine
import Trelm.Ui

// One option: its text and a check that shows while it is chosen.
SelectionPopupTuple {
    id: row
    width: parent ? parent.width : 0
    height: Theme.touch
    optionText: text
    selectionIndicator: check
    button: tap

    Button {
        id: tap
        objectName: "option"
        anchors.fill: parent
        Accessible.name: text.text

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius / 2
            color: tap.pressed ? Theme.surfacePressed : row.isSelected ? Theme.surface : "transparent"
            border.width: row.isSelected ? 3 : 0
            border.color: Theme.accent
        }
        Label {
            id: text
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * Theme.margin - Theme.touch
            font: row.isSelected ? Theme.bodyStrong : Theme.body
            color: Theme.text
        }
        CheckDisc {
            id: check
            visible: false
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
