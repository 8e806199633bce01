import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A position of a set: the card there, or the slot's card dimmed while the position is empty, and the badge of
// what a tap does: take it out, fill it from the binder, or look for it in the auction house.
SetsUICard {
    id: tile
    width: 300
    height: 420
    card: face
    actionButton: handler

    // PlayerCardActionType: AddFromBinder 2, RemoveCardFromSet 3, AddFromAuction 5.
    readonly property bool isEmpty: tile.action === 5

    Button {
        id: button
        objectName: tile.action === 3 ? "setPositionPlaced" : tile.action === 2 ? "setPositionSuggested"
                                                                                 : "setPositionEmpty"
        Accessible.name: face.firstName + " " + face.secondName
        anchors.fill: parent

        UICardView {
            id: face
            anchors.fill: parent
            opacity: tile.isEmpty ? 0.45 : 1
            scale: button.pressed ? 0.97 : 1
        }
        Rectangle {
            anchors.fill: parent
            visible: tile.isEmpty
            radius: Theme.radius
            color: "transparent"
            border.width: 4
            border.color: Theme.textMuted
        }
        NimbButtonHandler {
            id: handler
            buttonTag: button.objectName
            androidHaptic: 0
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        width: 84
        height: width
        radius: width / 2
        color: tile.action === 3 ? Theme.success : tile.action === 2 ? Theme.accent : Theme.surfaceRaised
        border.width: 4
        border.color: Theme.surface
        Picture {
            anchors.centerIn: parent
            width: parent.width * 0.5
            height: width
            source: tile.action === 3 ? "icons/check.svg" : tile.action === 2 ? "icons/plus.svg" : "icons/search.svg"
            tint: tile.action === 5 ? Theme.text : "white"
        }
    }
    Row {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: -Theme.gap
        spacing: Theme.gap / 2
        Repeater {
            model: [
                { icon: "icons/star.svg", shown: tile.showWildcard, name: "setPositionWildcard" },
                { icon: "icons/layers.svg", shown: tile.showOtherSets, name: "setPositionOtherSets" }
            ]
            delegate: Rectangle {
                required property var modelData
                objectName: modelData.name
                visible: modelData.shown
                width: 60
                height: width
                radius: width / 2
                color: Theme.warning
                Picture {
                    anchors.centerIn: parent
                    width: parent.width * 0.55
                    height: width
                    source: parent.modelData.icon
                    tint: "black"
                }
            }
        }
    }
}
