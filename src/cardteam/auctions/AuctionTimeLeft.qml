import QtQuick
import Trelm.Engine

// An auction's time left, coloured by how short it is, in the tones that read on the scheme's surfaces.
Item {
    id: timeLeft
    property alias icon: picture
    property alias text: label
    property real iconSize: 40

    width: row.width
    height: row.height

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
        }
    }
}
