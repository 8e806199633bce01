import QtQuick
import Trelm.Engine
import Trelm.Ui

// A mode's tile on the home page: a title and a line over a coloured band, grey when the mode is switched off.
Button {
    id: tile
    property alias title: heading.key
    property alias subtitle: line.key
    property color band: Theme.accent
    // How far left of its place the tile stands while it slides in.
    property real slide: 0

    width: parent ? parent.width : 0
    height: 300
    visible: false
    opacity: interactable ? 1 : 0.45
    transform: Translate { x: tile.slide }
    Accessible.name: heading.text

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius
        color: tile.pressed ? Theme.surfacePressed : Theme.surfaceRaised
        border.width: 2
        border.color: Theme.outline

        // The band is the left edge of a card of the tile's own shape, cut straight on its inner side, so that it
        // follows the tile's rounded corners rather than standing square over them.
        Item {
            width: Theme.grid
            height: parent.height
            clip: true

            RoundedRect {
                width: Theme.radius * 2
                height: parent.height
                radius: Theme.radius
                color: tile.interactable ? tile.band : Theme.textDisabled
            }
        }
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin + Theme.grid
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Label {
            id: heading
            width: parent.width
            font: Theme.title
            color: tile.interactable ? Theme.text : Theme.textDisabled
        }
        Label {
            id: line
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.body
            color: Theme.textMuted
        }
    }
    // Taps go through the app-wide lock, with the tag in the crash reports' trail.
    NimbButtonHandler {
        buttonTag: tile.objectName
        androidHaptic: 0
    }
}
