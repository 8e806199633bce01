import QtQuick
import Trelm.Engine
import Trelm.Ui

// The sheet of a popup window: a raised card at the bottom of the screen with a grab handle, sliding with the window.
RoundedRect {
    id: panel
    required property PopUpWindowBase window
    default property alias body: column.data

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: column.implicitHeight + 3 * Theme.margin
    radius: Theme.radius
    color: Theme.surfaceRaised
    transform: Translate { y: panel.window.panelOffset }

    // Square lower corners: the sheet runs off the bottom edge.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.radius
        color: panel.color
    }
    RoundedRect {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: Theme.touch
        height: Theme.gap / 2
        radius: height / 2
        color: Theme.divider

        // Pulled down far enough, the sheet closes; otherwise it glides back.
        DragGesture {
            content: panel
            draggableContent: panel.window
            positionProperty: "panelOffset"
            openPosition: 0
        }
    }
    Column {
        id: column
        x: Theme.margin
        y: Theme.margin + Theme.gap
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap * 2
    }
}
