import QtQuick
import Trelm.Engine
import Trelm.Ui

// An action of the card detail: filled when it is the main one, outlined otherwise, dimmed when it cannot act.
Button {
    id: button
    property bool isPrimary: true
    property alias label: text
    property alias handler: handler
    property string icon

    height: Theme.touch
    Accessible.name: text.text
    opacity: interactable ? 1 : 0.55

    RoundedRect {
        anchors.fill: parent
        radius: height / 2
        color: !button.isPrimary ? (button.pressed ? Theme.surfacePressed : "transparent")
             : !button.interactable ? Theme.divider
             : button.pressed ? Theme.accentPressed : Theme.accent
        border.width: button.isPrimary ? 0 : 3
        border.color: button.interactable ? Theme.accent : Theme.divider
    }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gap / 2
        Picture {
            visible: button.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            source: button.icon
            tint: text.color
        }
        Label {
            id: text
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - 2 * Theme.margin)
            elide: Text.ElideRight
            font: Theme.bodyStrong
            color: !button.interactable ? Theme.textDisabled : button.isPrimary ? Theme.onAccent : Theme.accent
        }
    }
    NimbButtonHandler {
        id: handler
        buttonTag: button.objectName
        androidHaptic: 0
    }
}
