import QtQuick
import Trelm.Engine
import Trelm.UiTests

TextRow {
    width: 300
    height: 420
    title: text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.width: 4
        border.color: Theme.gold
    }
    Label {
        id: text
        anchors.centerIn: parent
        font: Theme.title
        color: Theme.text
    }
}
