import QtQuick
import Trelm.Engine
import Trelm.Bench

Tile {
    width: 320
    height: 420
    title: name

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.width: 4
        border.color: Theme.gold
    }
    Label {
        id: name
        anchors.centerIn: parent
        width: parent.width - Theme.margin
        horizontalAlignment: Text.AlignHCenter
        font: Theme.title
        color: Theme.text
    }
    Label {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        text: "88"
        font: Theme.figuresLarge
        color: Theme.gold
    }
}
