import QtQuick
import Trelm.Engine
import Trelm.Ui

// The toast layer over a plain screen.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ToastLayer {
        objectName: "toasts"
        anchors.fill: parent
    }
}
