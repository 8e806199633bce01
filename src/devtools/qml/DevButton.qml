import QtQuick
import Trelm.Engine

// A wide button of the developer screens; `primary` takes the accent.
Button {
    id: button
    property alias text: caption.text
    property bool primary: false
    property alias label: caption

    width: parent ? parent.width : 600
    height: Theme.touch
    Accessible.name: caption.text

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius
        color: !button.interactable ? Theme.surface
             : button.primary ? (button.pressed ? Theme.accentPressed : Theme.accent)
             : (button.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
        border.width: button.primary ? 0 : 2
        border.color: Theme.divider
    }
    Label {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        font: Theme.bodyStrong
        color: !button.interactable ? Theme.textDisabled : button.primary ? Theme.onAccent : Theme.text
        elide: Text.ElideRight
    }
}
