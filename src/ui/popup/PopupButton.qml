import QtQuick
import Trelm.Engine
import Trelm.Ui

// A full-width popup button: filled when it is the main choice, outlined otherwise.
Button {
    id: button
    property bool isPrimary: true
    property alias label: text
    property alias handler: handler

    width: parent ? parent.width : 0
    height: Theme.touch
    Accessible.name: text.text

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: !button.isPrimary ? "transparent"
             : !button.interactable ? Theme.divider
             : button.pressed ? Theme.accentPressed : Theme.accent
        border.width: button.isPrimary ? 0 : 3
        border.color: button.interactable ? Theme.accent : Theme.divider
    }
    Label {
        id: text
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        font: Theme.bodyStrong
        color: !button.interactable ? Theme.textDisabled : button.isPrimary ? Theme.onAccent : Theme.accent
    }
    NimbButtonHandler {
        id: handler
        buttonTag: button.objectName
        androidHaptic: 0
    }
}
