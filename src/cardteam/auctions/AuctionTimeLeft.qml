import QtQuick
import Trelm.Engine

// An auction's time left, coloured by how short it is. The colours are bright, made for dark surfaces: on light ones
// they sit on a dark chip so that they still read.
Item {
    id: timeLeft
    property alias icon: picture
    property alias text: label
    property real iconSize: 40

    width: row.width + (Theme.isDark ? 0 : 2 * Theme.grid)
    height: row.height + (Theme.isDark ? 0 : Theme.grid)

    Rectangle {
        anchors.fill: parent
        visible: !Theme.isDark
        radius: height / 2
        color: Theme.text
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gap / 2

        Picture {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            width: timeLeft.iconSize
            height: width
            source: "icons/clock.svg"
        }
        Label {
            id: label
            objectName: "auctionTime"
            font: Theme.figures
            legibleOn: Theme.isDark ? Theme.surfaceRaised : Theme.text
        }
    }
}
