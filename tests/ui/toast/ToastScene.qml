import QtQuick
import Trelm.Engine
import Trelm.Ui

// The toast layer over a plain screen, with a bar at its foot that is shown on demand.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Rectangle {
        objectName: "footBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 300
        color: Theme.surface
        visible: false

        ToastClearance {}
    }
    ToastLayer {
        objectName: "toasts"
        anchors.fill: parent
    }
}
