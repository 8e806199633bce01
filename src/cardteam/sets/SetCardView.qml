import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A set: its reward card beside the title, description, badges and a progress bar; ready sets glow gold.
SetCard {
    id: tile
    width: 996
    height: 380
    playerCardRef: face
    packImage: packPicture
    title: titleLabel
    description: descriptionLabel
    required: count
    progressTitle: caption
    onClickBtn: handler

    Button {
        id: button
        objectName: "setTile"
        Accessible.name: titleLabel.text
        anchors.fill: parent

        RoundedRect {
            anchors.fill: parent
            radius: Theme.radius
            color: button.pressed ? Theme.surfacePressed : Theme.surface
            border.width: tile.isComplete ? 4 : 2
            border.color: tile.isComplete ? Theme.gold : Theme.outline
        }
        UICardView {
            id: face
            x: Theme.gap * 2
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 280
            visible: !tile.isPack
        }
        RoundedRect {
            anchors.fill: face
            visible: tile.isPack
            radius: Theme.radius / 2
            color: Theme.gold
            Picture {
                id: packPicture
                anchors.fill: parent
                anchors.margins: 6
                fillMode: Picture.Crop
            }
        }
        Column {
            anchors.left: face.right
            anchors.leftMargin: Theme.gap * 3
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap * 3
            anchors.verticalCenter: parent.verticalCenter
            // Room for a title, two lines of description, the badges and the progress within the tile.
            spacing: Theme.gap * 0.75

            Label {
                id: titleLabel
                objectName: "setTitle"
                width: parent.width
                font: Theme.heading
                color: Theme.text
            }
            Label {
                id: descriptionLabel
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font: Theme.caption
                color: Theme.textMuted
            }
            Row {
                spacing: Theme.gap
                Repeater {
                    model: [
                        { key: "L_set_badge_multiple", shown: tile.showMultipleSets },
                        { key: "L_set_badge_repeatable", shown: tile.showRepeatable },
                        { key: "L_set_badge_time_limited", shown: tile.showTimeLimited },
                        { key: "L_set_badge_items_returned", shown: tile.showItemsReturned }
                    ]
                    delegate: RoundedRect {
                        required property var modelData
                        visible: modelData.shown
                        width: badge.implicitWidth + Theme.gap * 2
                        height: badge.implicitHeight + Theme.gap
                        radius: height / 2
                        color: Theme.surfaceRaised
                        border.width: 1
                        border.color: Theme.divider
                        Label {
                            id: badge
                            anchors.centerIn: parent
                            key: parent.modelData.key
                            font.family: Theme.caption.family
                            font.pixelSize: 24
                            color: Theme.textMuted
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: caption.height
                Label {
                    id: caption
                    font: Theme.caption
                    color: tile.isComplete ? Theme.gold : Theme.textMuted
                }
                Label {
                    id: count
                    objectName: "setProgress"
                    anchors.right: parent.right
                    font: Theme.figures
                    color: Theme.text
                }
            }
            RoundedRect {
                width: parent.width
                height: Theme.gap
                radius: height / 2
                color: Theme.divider
                // The positions filled, the suggested ones pale under the placed ones.
                RoundedRect {
                    width: parent.width * tile.requiredProgress
                    height: parent.height
                    radius: height / 2
                    color: tile.isComplete ? Theme.gold : Theme.accent
                    opacity: 0.4
                }
                RoundedRect {
                    objectName: "setPlacedBar"
                    width: parent.width * tile.placedProgress
                    height: parent.height
                    radius: height / 2
                    color: tile.isComplete ? Theme.gold : Theme.accent
                }
            }
        }
        NimbButtonHandler {
            id: handler
            buttonTag: button.objectName
            androidHaptic: 0
        }
    }
}
