import QtQuick
import Trelm.Engine
import Trelm.Ui

// Auctions in a list, one a row.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    DynamicListView {
        objectName: "list"
        anchors.fill: parent
        paddingLeft: Theme.margin
        paddingTop: Theme.margin
        paddingBottom: Theme.margin
        tupleSpacing: Theme.gap * 2
    }
}
