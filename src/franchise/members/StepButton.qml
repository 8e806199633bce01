import QtQuick
import Trelm.Engine
import Trelm.Ui

// A round button that steps a value by one, showing its sign.
Button {
    // The app-wide lock: one button acts at a time, and the tap is recorded and felt.
    NimbButtonHandler {
        buttonTag: parent.objectName
        androidHaptic: 0
    }
    id: button
    property string sign: "+"

    width: Theme.touch
    height: Theme.touch

    RoundedRect {
        anchors.fill: parent
        radius: width / 2
        color: button.pressed ? Theme.surfacePressed : Theme.surface
        border.width: 2
        border.color: Theme.divider
    }
    Label {
        anchors.centerIn: parent
        text: button.sign
        font: Theme.title
        color: Theme.text
    }
}
