import QtQuick
import Trelm.Engine
import Trelm.Dev

DevPage {
    title: "Cheat menu"
    subtitle: "Inert in this build: the menu's canvas is hidden at start and the debug-data flag stays off."

    CheatManager {
        id: cheats
        cheatCanvas: canvas
    }

    Column {
        width: parent.width
        spacing: Theme.gap

        RoundedRect {
            width: parent.width
            height: flagRow.height + 2 * Theme.margin
            radius: Theme.radius
            color: Theme.surface

            Row {
                id: flagRow
                x: Theme.margin
                y: Theme.margin
                spacing: Theme.gap

                RoundedRect {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.gap * 2
                    height: width
                    radius: width / 2
                    color: cheats.showDebugInfo ? Theme.success : Theme.textDisabled
                }
                Label {
                    objectName: "debugDataFlag"
                    text: cheats.showDebugInfo ? "Debug data: on" : "Debug data: off"
                    font: Theme.bodyStrong
                    color: Theme.text
                }
            }
        }

        Label {
            objectName: "cheatCanvasState"
            width: parent.width
            text: canvas.visible ? "The cheat menu is open" : "The cheat menu is hidden"
            font: Theme.caption
            color: Theme.textMuted
        }

        // The menu's canvas; hidden when the manager starts.
        RoundedRect {
            id: canvas
            objectName: "cheatCanvas"
            width: parent.width
            height: Theme.touch * 3
            radius: Theme.radius
            color: Theme.surfaceRaised

            Column {
                anchors.centerIn: parent
                spacing: Theme.grid
                Label { text: "Show Debug Data"; font: Theme.body; color: Theme.text }
                Label { text: "Hide Debug Data"; font: Theme.body; color: Theme.text }
            }
        }
    }
}
