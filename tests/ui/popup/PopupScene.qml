import QtQuick
import Trelm.Engine
import Trelm.Ui

// A plain screen for popups to open over, with the gesture tracker.
Item {
    GestureManager {
        objectName: "gestures"
        globalDetection: true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Label {
        x: Theme.margin
        y: Theme.margin
        text: "League table"
        font: Theme.display
        color: Theme.text
    }
}
