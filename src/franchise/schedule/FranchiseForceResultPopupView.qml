import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The forced result of a game: each side as a button in its colour, marked while chosen; then confirm or cancel.
FranchiseForceResultPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            width: parent.width - Theme.touch
            key: "L_Force_Result_Title"
            font: Theme.title
            color: Theme.text
        }
        Label {
            width: parent.width
            key: "L_Force_Result_Desc"
            font: Theme.body
            color: Theme.textMuted
        }
        Row {
            width: parent.width
            spacing: Theme.gap * 2

            Repeater {
                model: [
                    { side: "teamA", logo: window.teamALogo, user: window.teamAUsername, record: window.teamAScore,
                      tint: window.teamAColor, chosen: window.teamASelected, home: true },
                    { side: "teamB", logo: window.teamBLogo, user: window.teamBUsername, record: window.teamBScore,
                      tint: window.teamBColor, chosen: window.teamBSelected, home: false }
                ]

                Button {
                    // The app-wide lock: one button acts at a time, and the tap is recorded and felt.
                    NimbButtonHandler {
                        buttonTag: parent.objectName
                        androidHaptic: 0
                    }
                    id: pick
                    required property var modelData
                    objectName: modelData.side + "Button"
                    width: (parent.width - Theme.gap * 2) / 2
                    height: 420
                    Accessible.name: modelData.user + (modelData.chosen ? ", chosen" : "")
                    onClicked: modelData.home ? window.OnClick_TeamA() : window.OnClick_TeamB()

                    RoundedRect {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: pick.pressed ? Theme.surfacePressed : Theme.surface
                        border.width: pick.modelData.chosen ? 6 : 2
                        border.color: pick.modelData.chosen ? Theme.accent : Theme.divider
                    }
                    RoundedRect {
                        x: 2
                        y: 2
                        width: parent.width - 4
                        height: Theme.gap
                        radius: height / 2
                        color: pick.modelData.tint
                    }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - Theme.gap * 4
                        spacing: Theme.gap / 2

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 150
                            height: 150
                            fillMode: Picture.Fit
                            source: pick.modelData.logo
                        }
                        Label {
                            objectName: pick.modelData.side + "Username"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: pick.modelData.user
                            font: Theme.bodyStrong
                            color: Theme.text
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: pick.modelData.record
                            font: Theme.figures
                            color: Theme.textMuted
                        }
                    }
                    RoundedRect {
                        objectName: pick.modelData.side + "SelectedIndicator"
                        visible: pick.modelData.chosen
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Theme.gap * 1.5
                        width: Theme.gap * 4
                        height: width
                        radius: width / 2
                        color: Theme.accent

                        Picture {
                            anchors.centerIn: parent
                            width: parent.width * 0.6
                            height: width
                            source: "icons/check.svg"
                            tint: Theme.onAccent
                        }
                    }
                }
            }
        }
        PopupButton {
            objectName: "confirmForceResultButton"
            interactable: window.confirmEnabled
            label.key: window.confirmButtonText
            onClicked: window.OnClick_ConfirmButton()
        }
        PopupButton {
            objectName: "cancelForceResultButton"
            isPrimary: false
            label.key: "L_Cancel_CTA"
            onClicked: window.OnClick_Close()
        }
    }
}
