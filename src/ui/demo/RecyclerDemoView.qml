import QtQuick
import Trelm.Engine
import Trelm.Ui

// The demonstration scroller in a window of its own: a hundred numbered rows.
Item {
    id: view
    clip: true

    CustomiOSRecyclerScroller {
        anchors.fill: parent
        contentRectTransform: content
        viewportRectTransform: view
        cellPrefab: ":/Trelm/Ui/demo/DemoCell.qml"
        cellSize: Theme.touch

        Item {
            id: content
            width: view.width
        }
    }
}
