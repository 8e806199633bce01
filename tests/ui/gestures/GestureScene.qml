import QtQuick
import Trelm.Engine
import Trelm.Ui

// The gesture tracker over an empty screen, with one control whose presses are no gestures.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    GestureManager {
        objectName: "gestures"
        globalDetection: true
    }
    Rectangle {
        objectName: "volume"
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.touch
        radius: height / 2
        color: Theme.surfaceRaised

        IgnoreGesture {}
    }
}
