import QtQuick
import Trelm.Engine
import Trelm.Dev

DevPage {
    title: "Card layout test"
    subtitle: "Seven tiles in three centred columns. Space arranges them from the centre; S removes card 3."

    TestAnimation {
        id: layout
        objectName: "cardLayout"
        focus: true
        viewport: area
        content: tiles
        removeCardRt: tile2
        tuplePoolRect: [tile0, tile1, tile2, tile3, tile4, tile5, tile6]
        columns: 3
        cellSize: Qt.size(290, 400)
        spacing: Qt.size(24, 24)
    }

    Item {
        id: area
        width: parent.width
        height: parent.height - buttons.height - Theme.gap
        clip: true

        Item {
            id: tiles
            anchors.fill: parent

            RoundedRect {
                id: tile0
                objectName: "card1"
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 6
                border.color: Theme.gold

                Label {
                    anchors.centerIn: parent
                    text: "1"
                    font: Theme.display
                    color: Theme.text
                }
            }
            RoundedRect {
                id: tile1
                objectName: "card2"
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 6
                border.color: Theme.accent

                Label {
                    anchors.centerIn: parent
                    text: "2"
                    font: Theme.display
                    color: Theme.text
                }
            }
            RoundedRect {
                id: tile2
                objectName: "card3"
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 6
                border.color: Theme.success

                Label {
                    anchors.centerIn: parent
                    text: "3"
                    font: Theme.display
                    color: Theme.text
                }
                LogOnEnableDisable {
                    objectName: "removableCard"
                }
            }
            RoundedRect {
                id: tile3
                objectName: "card4"
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 6
                border.color: Theme.danger

                Label {
                    anchors.centerIn: parent
                    text: "4"
                    font: Theme.display
                    color: Theme.text
                }
            }
            RoundedRect {
                id: tile4
                objectName: "card5"
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 6
                border.color: Theme.warning

                Label {
                    anchors.centerIn: parent
                    text: "5"
                    font: Theme.display
                    color: Theme.text
                }
            }
            RoundedRect {
                id: tile5
                objectName: "card6"
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 6
                border.color: Theme.textMuted

                Label {
                    anchors.centerIn: parent
                    text: "6"
                    font: Theme.display
                    color: Theme.text
                }
            }
            RoundedRect {
                id: tile6
                objectName: "card7"
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 6
                border.color: Theme.gold

                Label {
                    anchors.centerIn: parent
                    text: "7"
                    font: Theme.display
                    color: Theme.text
                }
            }
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: Theme.grid

        DevButton {
            objectName: "arrangeButton"
            width: (parent.width - Theme.grid) / 2
            primary: true
            text: "Arrange (Space)"
            onClicked: layout.PlayCardAnimatedArrangement()
        }
        DevButton {
            objectName: "removeButton"
            width: (parent.width - Theme.grid) / 2
            text: "Remove card 3 (S)"
            onClicked: layout.RemoveCard()
        }
    }
}
