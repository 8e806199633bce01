import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// One persona: the platform's icon and name over the persona's name, and a mark while it is the chosen one.
PersonaTuple {
    id: row
    width: parent ? parent.width : 0
    height: Theme.touch * 1.4
    personaIcon: icon
    personaNameText: platform
    userID: persona
    personaBtn: handler
    selectionIcon: mark

    Button {
        id: tap
        objectName: "personaRow"
        anchors.fill: parent
        Accessible.name: platform.text + " " + persona.text

        RoundedRect {
            anchors.fill: parent
            radius: Theme.radius / 2
            // The page colour, so that a row stands out on the sheet in either mode.
            color: tap.pressed ? Theme.surfacePressed : Theme.background
            border.width: row.isSelected ? 4 : 2
            border.color: row.isSelected ? Theme.accent : Theme.divider
        }
        Picture {
            id: icon
            x: Theme.margin / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch * 0.7
            height: width
            tint: Theme.text
        }
        Column {
            anchors.left: icon.right
            anchors.leftMargin: Theme.gap * 2
            anchors.right: mark.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            Label {
                id: platform
                objectName: "personaPlatform"
                width: parent.width
                font: Theme.caption
                color: Theme.textMuted
            }
            Label {
                id: persona
                objectName: "personaName"
                width: parent.width
                font: Theme.bodyStrong
                color: Theme.text
            }
        }
        NimbButtonHandler {
            id: handler
            buttonTag: tap.objectName
            androidHaptic: 0
        }
        RoundedRect {
            id: mark
            visible: false
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch * 0.45
            height: width
            radius: width / 2
            color: Theme.accent
        }
    }
}
