import QtQuick
import Trelm.Engine
import Trelm.App

// The busy overlay: it dims the screen and takes every tap while it shows.
LoadingOverlay {
    id: overlay
    objectName: "loader"
    anchors.fill: parent
    visible: false
    z: 1000
    loaderText: message
    loader: spinner

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    RoundedRect {
        anchors.centerIn: parent
        width: 480
        height: 420
        radius: Theme.radius
        color: Theme.surfaceRaised

        Item {
            id: spinner
            width: 144
            height: 144
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84

            RoundedRect {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 14
                border.color: Theme.divider
            }
            RoundedRect {
                width: 36
                height: 36
                radius: 18
                color: Theme.accent
                anchors.horizontalCenter: parent.horizontalCenter
                y: -11
            }
        }

        Label {
            id: message
            objectName: "loaderText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 276
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font: Theme.body
            color: Theme.text
        }
    }
}
