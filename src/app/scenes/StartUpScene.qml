import QtQuick
import Trelm.Engine

// Scene 0: the long-lived managers, and the first screen.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Label {
        objectName: "wordmark"
        anchors.centerIn: parent
        text: "TRELM"
        font: Theme.display
        color: Theme.text
    }
}
