import QtQuick
import Trelm.Engine

// One balance of the wallet: its currency's icon and the figure.
RoundedRect {
    id: chip
    property alias icon: picture.source
    property alias figure: figure
    property color tint: Theme.text

    width: row.width + 2 * Theme.gap
    height: Theme.touch * 0.6
    radius: height / 2
    color: Theme.surfaceRaised
    // No balance, as while nobody is signed in: no chip.
    visible: figure.text !== ""
    Accessible.name: figure.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.grid

        Picture {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.gap * 1.75
            height: width
            tint: chip.tint
        }
        Label {
            id: figure
            anchors.verticalCenter: parent.verticalCenter
            text: ""
            font: Theme.figures
            color: Theme.text
        }
    }
}
