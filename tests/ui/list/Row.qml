import QtQuick
import Trelm.Engine
import Trelm.UiTests

TextRow {
    width: 996
    height: 144
    title: text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
    }
    Label {
        id: text
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        font: Theme.body
        color: Theme.text
    }
}
