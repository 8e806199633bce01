import QtQuick
import Trelm.Engine
import Trelm.Ui

// Cards in a grid of two columns, as the binder shows them.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    DynamicListView {
        objectName: "list"
        anchors.fill: parent
        contentType: DynamicScroll.ContentType.Grid
        paddingLeft: Theme.margin
        paddingTop: Theme.margin
        paddingBottom: Theme.margin
        tupleSpacing: Theme.gap * 2
        columnSpacing: Theme.gap * 2
    }
}
