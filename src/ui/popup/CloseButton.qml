import QtQuick
import Trelm.Engine
import Trelm.Ui

// The round cross at a sheet's top right.
Button {
    id: button
    width: Theme.touch
    height: Theme.touch
    Accessible.name: "Close"

    NimbButtonHandler {
        buttonTag: button.objectName
        androidHaptic: 0
    }

    RoundedRect {
        anchors.centerIn: parent
        width: parent.width * 0.7
        height: width
        radius: width / 2
        color: button.pressed ? Theme.surfacePressed : Theme.surface
    }
    Repeater {
        model: [45, -45]

        RoundedRect {
            required property real modelData
            anchors.centerIn: parent
            width: button.width * 0.3
            height: Theme.gap / 3
            radius: height / 2
            rotation: modelData
            color: button.interactable ? Theme.text : Theme.textDisabled
        }
    }
}
