import QtQuick
import Trelm.Engine
import Trelm.UiTests

// A card of the carousel: a tappable face with a name, turned as the carousel says.
TextRow {
    id: card
    property real yRotation: 0

    width: 300
    height: 420
    title: name
    transform: Rotation {
        origin.x: card.width / 2
        origin.y: card.height / 2
        axis { x: 0; y: 1; z: 0 }
        angle: card.yRotation
    }

    Button {
        objectName: "cardButton"
        anchors.fill: parent
        Accessible.name: name.text

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.width: 6
            border.color: card.focuses % 2 ? Theme.gold : Theme.divider
        }
    }
    Label {
        id: name
        anchors.centerIn: parent
        font: Theme.title
        color: Theme.text
    }
}
