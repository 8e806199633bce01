import QtQuick
import Trelm.Engine
import Trelm.Ui

// A full-width popup button: filled when it is the main choice, outlined otherwise.
Button {
    id: button
    property bool isPrimary: true
    property alias label: text
    property alias marquee: marquee
    property alias handler: handler

    width: parent ? parent.width : 0
    height: Theme.touch
    Accessible.name: text.text

    RoundedRect {
        anchors.fill: parent
        radius: height / 2
        color: !button.isPrimary ? "transparent"
             : !button.interactable ? Theme.divider
             : button.pressed ? Theme.accentPressed : Theme.accent
        border.width: button.isPrimary ? 0 : 3
        border.color: button.interactable ? Theme.accent : Theme.divider
    }
    // The text's window: the text where it fits, the button's width less its margins where it does not, and then
    // the text glides along it.
    Item {
        anchors.centerIn: parent
        width: Math.min(text.implicitWidth, button.width - 2 * Theme.margin)
        height: text.implicitHeight
        clip: true

        Label {
            id: text
            font: Theme.bodyStrong
            color: !button.interactable ? Theme.textDisabled : button.isPrimary ? Theme.onAccent : Theme.accent

            TextAutoScroller { id: marquee }
        }
    }
    NimbButtonHandler {
        id: handler
        buttonTag: button.objectName
        androidHaptic: 0
    }
}
