import QtQuick
import Trelm.Engine
import Trelm.Ui

// A data set that can be exported: its name and estimated size, and a switch.
Toggle {
    id: row
    property alias name: title.key
    property string size

    width: parent ? parent.width : 0
    height: Theme.touch
    Accessible.name: title.text + ", " + size + (isOn ? ", on" : ", off")

    NimbButtonHandler {
        buttonTag: row.objectName
        androidHaptic: 0
    }

    Label {
        id: title
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.body
        color: Theme.text
    }
    Label {
        anchors.right: knob.left
        anchors.rightMargin: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        text: row.size
        font: Theme.figures
        color: Theme.textMuted
    }
    RoundedRect {
        id: knob
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touch * 0.9
        height: Theme.touch * 0.5
        radius: height / 2
        // Off, the track still stands out from the card (3:1), so that the switch reads as one.
        color: row.isOn ? Theme.accent : Theme.textDisabled

        RoundedRect {
            x: row.isOn ? parent.width - width - 6 : 6
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 12
            height: width
            radius: width / 2
            // Light in both schemes, as a switch's knob is: in the card's own colour it would read as a hole.
            color: Theme.isDark ? Theme.text : Theme.surface
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
