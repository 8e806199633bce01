import QtQuick
import Trelm.Engine
import Trelm.Ui

// Two buttons side by side, one of them themed for each colour mode, and a stand-in that passes its taps on.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ButtonThemeSO {
        id: theme
        SpriteColorModeState {
            colorMode: 0
            normalColor: "#1f5eff"
            normalTextColor: "#ffffff"
            disabledTextColor: "#9aa3b5"
            highlightedTextColor: "#ffd34d"
            highlightedColorOverride: "#0b1a3a"
            colorBlock.pressedColor: "#1748c4"
            colorBlock.disabledColor: "#d5dae4"
        }
        SpriteColorModeState {
            colorMode: 1
            normalColor: "#4d8bff"
            normalTextColor: "#0b1220"
            disabledTextColor: "#4a5468"
            highlightedTextColor: "#ffd34d"
            highlightedColorOverride: "#ffffff"
            colorBlock.pressedColor: "#3a6fd6"
            colorBlock.disabledColor: "#273044"
        }
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Button {
            id: sell
            objectName: "sellButton"
            width: parent.width
            height: Theme.touch
            Accessible.name: sellLabel.text

            Rectangle {
                id: sellFill
                anchors.fill: parent
                radius: height / 2
            }
            Label {
                id: sellLabel
                anchors.centerIn: parent
                text: "Quick sell"
                font: Theme.bodyStrong
            }
            NimbButtonHandler {
                objectName: "sellHandler"
                buttonThemeSO: theme
                targetGraphic: sellFill
                androidHaptic: 0
            }
        }
        Button {
            id: keep
            objectName: "keepButton"
            width: parent.width
            height: Theme.touch
            Accessible.name: "Keep"

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: keep.pressed ? Theme.surfacePressed : Theme.surfaceRaised
            }
            Label {
                anchors.centerIn: parent
                text: "Keep"
                font: Theme.bodyStrong
                color: Theme.text
            }
            NimbButtonHandler { objectName: "keepHandler" }
        }
        ScrollableButton {
            objectName: "relay"
            width: parent.width
            height: Theme.touch
            Accessible.name: "Card"
        }
    }
}
