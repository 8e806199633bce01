import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The member's auto-pilot: a number of weeks on a slider, with a step either way, then confirm.
ToggleAutoPilotPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    autoPilotSlider: slider

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            width: parent.width - Theme.touch
            key: "L_Auto_Pilot_Title"
            font: Theme.title
            color: Theme.text
        }
        Label {
            width: parent.width
            key: "L_Auto_Pilot_Desc"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.body
            color: Theme.textMuted
        }
        // The same height whether the weeks or the word for none stand in it, so the panel never jumps.
        Item {
            width: parent.width
            height: weeksContainer.implicitHeight

            Column {
                id: weeksContainer
                objectName: "autoPilotWeeksContainer"
                width: parent.width
                visible: window.selectedWeeks > 0

                Label {
                    objectName: "autoPilotWeeksText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: window.weeksText
                    font: Theme.figuresLarge
                    color: Theme.accent
                    Accessible.name: "Weeks: " + text
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    key: "L_Auto_Pilot_Weeks"
                    font: Theme.caption
                    color: Theme.textMuted
                }
            }
            Label {
                objectName: "autoPilotOff"
                anchors.centerIn: parent
                visible: !weeksContainer.visible
                key: "L_Auto_Pilot_Off"
                font: Theme.figuresLarge
                color: Theme.textMuted
            }
        }
        Row {
            width: parent.width
            spacing: Theme.gap * 2

            StepButton {
                objectName: "decreaseWeekButton"
                sign: "−"
                Accessible.name: "One week fewer"
                onClicked: window.OnClick_DecreaseWeek()
            }
            Slider {
                id: slider
                objectName: "autoPilotSlider"
                width: parent.width - 2 * (Theme.touch + Theme.gap * 2)
                height: Theme.touch
                minimum: 0
                onValueChanged: window.OnSliderValueChanged(value)
                Accessible.name: "Weeks on auto-pilot"

                // Sliding the weeks neither tugs the sheet nor swipes.
                IgnoreGesture {}

                RoundedRect {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: Theme.gap
                    radius: height / 2
                    color: Theme.divider
                }
                RoundedRect {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * slider.position
                    height: Theme.gap
                    radius: height / 2
                    color: Theme.accent
                }
                RoundedRect {
                    anchors.verticalCenter: parent.verticalCenter
                    x: (parent.width - width) * slider.position
                    width: Theme.touch * 0.6
                    height: width
                    radius: width / 2
                    color: slider.pressed ? Theme.accentPressed : Theme.accent
                    border.width: 6
                    border.color: Theme.surfaceRaised
                }
            }
            StepButton {
                objectName: "increaseWeekButton"
                sign: "+"
                Accessible.name: "One week more"
                onClicked: window.OnClick_IncreaseWeek()
            }
        }
        Label {
            objectName: "autoPilotMaxWeeksText"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: window.maxWeeksText
            font: Theme.caption
            color: Theme.textMuted
            Accessible.name: "At most " + text + " weeks"
        }
        PopupButton {
            objectName: "confirmAutoPilotButton"
            label.key: "L_confirm_CTA"
            onClicked: window.OnClick_Confirm()
        }
    }

    CloseButton {
        objectName: "closeButton"
        anchors.right: panel.right
        anchors.top: panel.top
        anchors.margins: Theme.gap
        transform: Translate { y: window.panelOffset }
        onClicked: window.OnClick_Close()
    }
}
