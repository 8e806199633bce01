import QtQuick
import Trelm.Engine
import Trelm.Ui

// One setting of a new auction: its caption, and a value between a step down and a step up.
Column {
    id: setting
    property alias caption: caption.key
    property alias minus: minus
    property alias plus: plus
    property bool isInvalid: false
    property bool isActive: true
    default property alias value: box.data

    width: parent ? parent.width : 0
    spacing: Theme.grid

    Label {
        id: caption
        width: parent.width
        font: Theme.caption
        color: setting.isInvalid ? Theme.danger : Theme.textMuted
    }
    Row {
        width: parent.width
        spacing: Theme.gap

        Button {
            id: minus
            width: Theme.touch
            height: Theme.touch
            interactable: setting.isActive
            Accessible.name: caption.text + " down"

            RoundedRect {
                anchors.fill: parent
                radius: width / 2
                color: minus.pressed ? Theme.surfacePressed : Theme.surface
                border.width: 3
                border.color: Theme.divider
            }
            Label {
                anchors.centerIn: parent
                text: "\u2212"
                font: Theme.title
                color: minus.interactable ? Theme.text : Theme.textDisabled
            }
            NimbButtonHandler {
                buttonTag: minus.objectName
                androidHaptic: 0
            }
        }
        RoundedRect {
            id: box
            width: parent.width - 2 * (Theme.touch + parent.spacing)
            height: Theme.touch
            radius: height / 2
            color: Theme.surface
            opacity: setting.isActive ? 1 : 0.5
            border.width: 3
            border.color: setting.isInvalid ? Theme.danger : Theme.divider
        }
        Button {
            id: plus
            width: Theme.touch
            height: Theme.touch
            interactable: setting.isActive
            Accessible.name: caption.text + " up"

            RoundedRect {
                anchors.fill: parent
                radius: width / 2
                color: plus.pressed ? Theme.surfacePressed : Theme.surface
                border.width: 3
                border.color: Theme.divider
            }
            Label {
                anchors.centerIn: parent
                text: "+"
                font: Theme.title
                color: plus.interactable ? Theme.text : Theme.textDisabled
            }
            NimbButtonHandler {
                buttonTag: plus.objectName
                androidHaptic: 0
            }
        }
    }
}
