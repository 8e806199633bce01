import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A tab of the filter sheet, underlined while chosen, with a red dot while one of its filters is on; as wide as its
// name, so that no name is cut short.
FilterTabButton {
    id: tab
    width: Math.max(Theme.touch, name.implicitWidth + Theme.gap * 4)
    height: Theme.touch
    tabNameText: name
    tabButton: button

    Button {
        id: button
        objectName: tab.objectName + "Button"
        anchors.fill: parent
        Accessible.name: name.text

        NimbButtonHandler {
            buttonTag: button.objectName
            androidHaptic: 0
        }
        Label {
            id: name
            anchors.centerIn: parent
            width: parent.width - Theme.gap * 2
            horizontalAlignment: Text.AlignHCenter
            font: Theme.bodyStrong
            color: tab.isActive ? Theme.text : Theme.textMuted
        }
        RoundedRect {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: name.contentWidth
            height: Theme.gap / 2
            radius: height / 2
            color: Theme.accent
            visible: tab.isActive
        }
        RoundedRect {
            objectName: tab.objectName + "RedDot"
            visible: tab.hasRedDot
            anchors.left: name.horizontalCenter
            anchors.leftMargin: name.contentWidth / 2 + Theme.gap / 2
            anchors.top: parent.top
            anchors.topMargin: Theme.gap * 2
            width: Theme.gap
            height: width
            radius: width / 2
            color: Theme.danger
        }
    }
}
