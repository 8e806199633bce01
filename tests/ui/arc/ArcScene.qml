import QtQuick
import Trelm.Engine
import Trelm.Ui

// A carousel across the screen.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ArcScroller {
        objectName: "arc"
        y: 300
        width: parent.width
        height: 900
        content: holder

        Item {
            id: holder
            anchors.fill: parent
        }
    }
}
