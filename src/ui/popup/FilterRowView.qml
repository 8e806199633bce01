import QtQuick
import Trelm.Engine
import Trelm.Ui

// A filter's name with a check mark at the end.
GenericFilterTupple {
    id: row
    width: parent ? parent.width : 0
    height: Theme.touch
    filterNameText: name
    checkMark: mark
    button: tap

    Button {
        id: tap
        anchors.fill: parent
        Accessible.name: name.text

        RoundedRect {
            anchors.fill: parent
            radius: Theme.radius / 2
            color: tap.pressed ? Theme.surfacePressed : "transparent"
        }
    }
    Label {
        id: name
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - mark.width - 3 * Theme.gap
        font: Theme.body
        color: Theme.text
    }
    Picture {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.gap * 2
        height: width
        source: "icons/check.svg"
        tint: Theme.accent
    }
}
