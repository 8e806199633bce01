import QtQuick
import Trelm.Engine
import Trelm.Ui

// One tab of a tab bar: its label, and an underline while it is the one shown.
Button {
    id: tab
    property alias label: text
    property alias handler: handler
    property alias toggle: toggle
    property alias entry: entry

    height: Theme.touch
    Accessible.name: text.text

    TopNavigationBarButton {
        id: entry
        buttonHandler: handler
        toggle: toggle
    }
    RoundedRect {
        anchors.fill: parent
        anchors.margins: Theme.grid / 2
        radius: Theme.radius / 2
        color: tab.pressed ? Theme.surfacePressed : "transparent"
    }
    Label {
        id: text
        anchors.centerIn: parent
        width: parent.width - Theme.gap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.bodyStrong
        color: toggle.isOn ? Theme.text : Theme.textMuted
    }
    // Shows the state alone; the tab takes the taps.
    Toggle {
        id: toggle
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.5
        height: Theme.grid / 2
        interactable: false

        RoundedRect {
            anchors.fill: parent
            radius: height / 2
            color: Theme.accent
            visible: toggle.isOn
        }
    }
    NimbButtonHandler {
        id: handler
        buttonTag: tab.objectName
        androidHaptic: 1
    }
}
