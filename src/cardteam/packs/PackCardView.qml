import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// An unopened pack: a foil wrapper with its picture, sealed at the top, and its name beneath, on up to two lines.
PackCardTupple {
    id: tile
    width: 300
    height: 520
    packImage: picture
    packNameText: name
    nimbButton: handler

    // The whole tile, its name included, opens the pack.
    Button {
        id: button
        objectName: "packTile"
        Accessible.name: name.text
        anchors.fill: parent

        RoundedRect {
            id: wrapper
            // The pack's own colour while its picture is on its way, or missing.
            readonly property color foil: picture.hasImage ? Theme.gold : tile.lookColor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            // The pack keeps its shape where a wider grid gives the tile a larger cell.
            height: Math.max(400, width * 4 / 3)
            radius: Theme.radius
            scale: button.pressed ? 0.97 : 1
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(wrapper.foil, 1.25) }
                GradientStop { position: 0.5; color: wrapper.foil }
                GradientStop { position: 1; color: Qt.darker(wrapper.foil, 1.8) }
            }
            Behavior on scale { NumberAnimation { duration: 90 } }

            RoundedRect {
                anchors.fill: parent
                anchors.margins: 10
                radius: Theme.radius - 10
                color: Qt.rgba(0, 0, 0, 0.35)
                clip: true

                Picture {
                    id: picture
                    anchors.fill: parent
                    fillMode: Picture.Crop
                }
                Picture {
                    anchors.centerIn: parent
                    width: 120
                    height: width
                    visible: !picture.hasImage
                    source: "icons/pack.svg"
                    tint: Qt.rgba(1, 1, 1, 0.7)
                }
            }
            // The crimped seal.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                spacing: 8
                Repeater {
                    model: 12
                    Rectangle {
                        width: 12
                        height: 12
                        rotation: 45
                        color: Qt.rgba(1, 1, 1, 0.45)
                    }
                }
            }
        }
        Label {
            id: name
            objectName: "packName"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: wrapper.bottom
            anchors.topMargin: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.9
            font: Theme.bodyStrong
            color: Theme.text
        }
        NimbButtonHandler {
            id: handler
            buttonTag: button.objectName
            androidHaptic: 0
        }
    }
}
