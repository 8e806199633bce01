import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// One of the player's cards that fits the set's position; a tap offers to put it in.
SetsBinderCard {
    id: tile
    width: 300
    height: 420
    card: face
    cardButton: handler

    Button {
        id: button
        objectName: "setBinderCard"
        Accessible.name: face.firstName + " " + face.secondName
        anchors.fill: parent

        UICardView {
            id: face
            anchors.fill: parent
            scale: button.pressed ? 0.97 : 1
        }
        NimbButtonHandler {
            id: handler
            buttonTag: button.objectName
            androidHaptic: 0
        }
    }
}
