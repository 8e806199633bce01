import QtQuick
import Trelm.Engine

// A numbered row of the demonstration scroller.
Item {
    RoundedRect {
        anchors.fill: parent
        anchors.margins: Theme.grid / 2
        radius: Theme.radius / 2
        color: Theme.surfaceRaised
    }
    Label {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.body
        color: Theme.text
    }
}
