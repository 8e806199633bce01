import QtQuick
import Trelm.Engine
import Trelm.Ui

// Light, dark or the phone's own look; nothing changes until the choice is applied.
AppearancePopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    lightButton: light
    darkButton: dark
    systemDefaultButton: system
    applyButton: apply
    closeButton: close

    // One mode: its name, a line on what it does, and a tick while it is the one chosen.
    component ModeRow: Button {
        id: row
        required property int mode
        property alias title: name.key
        property alias hint: description.key
        readonly property bool isChosen: window.currentSelectedMode === mode

        width: parent ? parent.width : 0
        height: Theme.touch * 1.3
        Accessible.name: name.text
        Accessible.checked: isChosen

        RoundedRect {
            anchors.fill: parent
            radius: Theme.radius / 2
            color: row.pressed ? Theme.surfacePressed : row.isChosen ? Theme.surface : "transparent"
            border.width: row.isChosen ? 3 : 0
            border.color: Theme.accent
        }
        Column {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * Theme.margin - Theme.touch
            Label {
                id: name
                width: parent.width
                font: row.isChosen ? Theme.bodyStrong : Theme.body
                color: Theme.text
            }
            Label {
                id: description
                width: parent.width
                font: Theme.caption
                color: Theme.textMuted
            }
        }
        CheckDisc {
            visible: row.isChosen
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
        }
        NimbButtonHandler {
            buttonTag: row.objectName
            androidHaptic: 0
        }
    }

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            objectName: "popupTitle"
            width: parent.width - Theme.touch
            key: "L_APPEARANCE"
            font: Theme.title
            color: Theme.text
        }
        Column {
            width: parent.width
            spacing: Theme.gap
            ModeRow { id: light; objectName: "lightModeButton"; mode: 0; title: "L_LIGHT_MODE"; hint: "L_LIGHT_MODE_DESC" }
            ModeRow { id: dark; objectName: "darkModeButton"; mode: 1; title: "L_DARK_MODE"; hint: "L_DARK_MODE_DESC" }
            ModeRow {
                id: system
                objectName: "systemModeButton"
                mode: 2
                title: "L_SYSTEM_MODE"
                hint: "L_SYSTEM_MODE_DESC"
            }
        }
        PopupButton { id: apply; objectName: "applyButton"; label.key: "L_APPLY_CTA" }
    }

    CloseButton {
        id: close
        objectName: "closeButton"
        anchors.right: panel.right
        anchors.top: panel.top
        anchors.margins: Theme.gap
        transform: Translate { y: window.panelOffset }
    }
}
