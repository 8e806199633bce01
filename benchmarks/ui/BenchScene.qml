import QtQuick
import Trelm.Engine
import Trelm.Ui

// Two card grids, one shown at a time.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    DynamicListView {
        objectName: "many"
        anchors.fill: parent
        contentType: DynamicScroll.ContentType.Grid
        columnCount: 3
        paddingLeft: Theme.margin
        paddingTop: Theme.margin
        columnSpacing: Theme.gap
        tupleSpacing: Theme.gap
    }
    DynamicListView {
        objectName: "few"
        anchors.fill: parent
        visible: false
        contentType: DynamicScroll.ContentType.Grid
        columnCount: 3
        paddingLeft: Theme.margin
        paddingTop: Theme.margin
        columnSpacing: Theme.gap
        tupleSpacing: Theme.gap
    }
}
