import QtQuick
import Trelm.Engine
import Trelm.Ui

// A full-width action of a league screen: filled when it is the main one, outlined otherwise.
Button {
    // The app-wide lock: one button acts at a time, and the tap is recorded and felt.
    NimbButtonHandler {
        buttonTag: parent.objectName
        androidHaptic: 0
    }
    id: button
    property bool isPrimary: false
    property bool isDanger: false
    property alias label: text

    width: parent ? parent.width : 0
    height: Theme.touch
    Accessible.name: text.text

    RoundedRect {
        anchors.fill: parent
        radius: height / 2
        color: !button.isPrimary ? (button.pressed ? Theme.surfacePressed : "transparent")
             : !button.interactable ? Theme.divider
             : button.pressed ? Theme.accentPressed : Theme.accent
        border.width: button.isPrimary ? 0 : 3
        border.color: !button.interactable ? Theme.divider : button.isDanger ? Theme.danger : Theme.accent
    }
    Label {
        id: text
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        font: Theme.bodyStrong
        color: !button.interactable ? Theme.textDisabled
             : button.isPrimary ? Theme.onAccent
             : button.isDanger ? Theme.danger : Theme.accent
    }
}
