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
    textAutoScroller: marquee

    Button {
        id: tap
        objectName: "option"
        anchors.fill: parent
        Accessible.name: text.text

        RoundedRect {
            anchors.fill: parent
            radius: Theme.radius / 2
            color: tap.pressed ? Theme.surfacePressed : row.isSelected ? Theme.surface : "transparent"
            border.width: row.isSelected ? 3 : 0
            border.color: Theme.accent
        }
        NimbButtonHandler {
            buttonTag: tap.objectName
            androidHaptic: 0
        }
        // The text's window; a chosen option too long for it glides along it.
        Item {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * Theme.margin - Theme.touch
            height: text.implicitHeight
            clip: true

            Label {
                id: text
                font: row.isSelected ? Theme.bodyStrong : Theme.body
                color: Theme.text

                TextAutoScroller { id: marquee }
            }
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
