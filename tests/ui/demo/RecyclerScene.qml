import QtQuick
import Trelm.Engine
import Trelm.Ui

// The demonstration scroller in a window 450 units high.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        id: view
        objectName: "window"
        y: 200
        width: parent.width
        height: 450
        clip: true

        CustomiOSRecyclerScroller {
            objectName: "recycler"
            anchors.fill: parent
            contentRectTransform: content
            viewportRectTransform: view
            cellPrefab: ":/Trelm/Ui/demo/DemoCell.qml"

            Item {
                id: content
                width: view.width
            }
        }
    }
}
