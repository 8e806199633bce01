import QtQuick
import Trelm.Engine
import Trelm.Ui

// The look of a sets bar: the count at the left, the sort and order buttons at the right, and any further
// buttons after them. The bar that holds it takes its buttons and count label.
Item {
    id: look
    /// The prefix of the controls' names: "sets" gives setsCount, setsSort and setsOrder.
    required property string name
    required property bool ascending
    property alias count: count
    property alias sortButton: sortButton.handler
    property alias orderButton: orderButton.handler
    default property alias buttons: row.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Label {
        id: count
        objectName: look.name + "Count"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: row.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font: Theme.caption
        color: Theme.textMuted
    }
    Row {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin - Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        IconButton {
            id: sortButton
            objectName: look.name + "Sort"
            Accessible.name: "Sort by"
            icon: "icons/sort.svg"
        }
        IconButton {
            id: orderButton
            objectName: look.name + "Order"
            Accessible.name: look.ascending ? "Ascending" : "Descending"
            icon: look.ascending ? "icons/ascending.svg" : "icons/descending.svg"
        }
    }
}
