import QtQuick
import Trelm.Engine
import Trelm.Ui

// A list above its empty state.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    DynamicListView {
        objectName: "list"
        anchors.fill: parent
        paddingLeft: Theme.margin
        paddingRight: Theme.margin
        paddingTop: Theme.margin
        paddingBottom: Theme.margin
        tupleSpacing: Theme.gap
    }
    EmptyStateView {
        objectName: "empty"
        anchors.fill: parent
    }
}
