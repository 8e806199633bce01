import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A position of a set: the card there, or the slot's card dimmed while the position is empty, and the badge of
// what a tap does beneath it: take it out, fill it from the binder, or look for it in the auction house.
SetsUICard {
    id: tile
    width: 300
    height: 420 + Theme.gap + 72
    card: face
    actionButton: handler

    // PlayerCardActionType: AddFromBinder 2, RemoveCardFromSet 3, AddFromAuction 5.
    readonly property bool isEmpty: tile.action === 5
    // The grid sizes the tile at its template's proportions.
    readonly property real unit: width / 300

    Button {
        id: button
        objectName: tile.action === 3 ? "setPositionPlaced" : tile.action === 2 ? "setPositionSuggested"
                                                                                 : "setPositionEmpty"
        Accessible.name: face.firstName + " " + face.secondName
        anchors.fill: parent

        UICardView {
            id: face
            width: parent.width
            height: 420 * tile.unit
            opacity: tile.isEmpty ? 0.45 : 1
            scale: button.pressed ? 0.97 : 1
        }
        RoundedRect {
            anchors.fill: face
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
    // Under the card, clear of its print: what a tap does, then the position's marks.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 72 * tile.unit
        spacing: Theme.gap * tile.unit
        RoundedRect {
            objectName: "setPositionAction"
            width: 72 * tile.unit
            height: width
            radius: width / 2
            color: tile.action === 3 ? Theme.success : tile.action === 2 ? Theme.accent : Theme.surfaceRaised
            border.width: 3
            border.color: tile.action === 5 ? Theme.divider : color
            Picture {
                anchors.centerIn: parent
                width: parent.width * 0.5
                height: width
                source: tile.action === 3 ? "icons/check.svg" : tile.action === 2 ? "icons/plus.svg" : "icons/search.svg"
                tint: tile.action === 5 ? Theme.text : Theme.onAccent
            }
        }
        Repeater {
            model: [
                { icon: "icons/star.svg", shown: tile.showWildcard, name: "setPositionWildcard" },
                { icon: "icons/layers.svg", shown: tile.showOtherSets, name: "setPositionOtherSets" }
            ]
            delegate: RoundedRect {
                required property var modelData
                objectName: modelData.name
                visible: modelData.shown
                y: (72 - 56) / 2 * tile.unit
                width: 56 * tile.unit
                height: width
                radius: width / 2
                color: Theme.warning
                Picture {
                    anchors.centerIn: parent
                    width: parent.width * 0.55
                    height: width
                    source: parent.modelData.icon
                    tint: Theme.background
                }
            }
        }
    }
}
