import QtQuick
import Trelm.Engine

// A plain screen for popups to open over.
Item {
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
