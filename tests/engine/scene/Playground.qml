import QtQuick
import Trelm.Engine
import Trelm.Tests

// A scene of every kind of control, for the driver's own tests.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Button {
            id: tapButton
            objectName: "tapButton"
            property int taps: 0
            width: parent.width
            height: Theme.touch
            onClicked: taps += 1

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: tapButton.pressed ? Theme.accentPressed : Theme.accent
            }
            Label {
                objectName: "tapCount"
                anchors.centerIn: parent
                text: "Tapped " + tapButton.taps
                font: Theme.bodyStrong
                color: Theme.onAccent
            }
        }

        Rectangle {
            width: parent.width
            height: Theme.touch
            radius: Theme.radius
            color: Theme.surface

            TextField {
                objectName: "nameField"
                anchors.fill: parent
                anchors.margins: Theme.gap
                verticalAlignment: TextInput.AlignVCenter
                font: Theme.body
                color: Theme.text
                characterLimit: 12
            }
        }

        Toggle {
            id: toggle
            objectName: "toggle"
            width: 200
            height: Theme.touch

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: toggle.isOn ? Theme.accent : Theme.divider
            }
        }

        Item {
            width: parent.width
            height: Theme.touch

            Button {
                objectName: "coveredButton"
                anchors.fill: parent
            }
            // Takes the pointer, so the button beneath cannot be reached.
            Button {
                objectName: "cover"
                anchors.fill: parent

                Rectangle {
                    anchors.fill: parent
                    color: Theme.surfaceRaised
                }
            }
        }

        // A disabled control on a panel that takes the pointer itself: the panel is what the pointer finds.
        Button {
            objectName: "panel"
            width: parent.width
            height: Theme.touch

            Button {
                objectName: "disabledButton"
                anchors.fill: parent
                enabled: false
            }
        }

        ScrollView {
            objectName: "list"
            width: parent.width
            height: 900
            contentHeight: rows.height

            Column {
                id: rows
                width: parent.width

                Repeater {
                    model: 30

                    Label {
                        required property int index
                        width: rows.width
                        height: 100
                        text: "Row " + (index + 1)
                        font: Theme.body
                        color: Theme.text
                    }
                }
            }
        }
    }

    Probe {
        objectName: "probe"
    }
}
