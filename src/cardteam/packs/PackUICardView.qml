import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A card won: its face, or a pack inside the pack. A draft card lies face down until its reveal turns it over in
// a flash of light; a picked one wears a check on its top edge. The round button turns the card to its back and
// again.
PackUICard {
    id: tile
    width: 300
    height: 420
    card: face
    cardButton: handler
    cardBackImage: backPicture
    packCardImage: packPicture
    packCardNameText: packName
    backTitleText: backTitle
    backDetailText: backDetail
    revealAnimator: flash

    readonly property bool faceDown: !tile.isCardRevealed || (tile.isRevealing && !tile.revealed)

    Button {
        id: button
        objectName: "rewardCard"
        Accessible.name: tile.isNestedPack ? packName.text : face.firstName + " " + face.secondName
        anchors.fill: parent

        Item {
            id: turning
            anchors.fill: parent
            transform: Rotation {
                origin.x: turning.width / 2
                origin.y: turning.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: tile.flipAngle
            }

            UICardView {
                id: face
                anchors.fill: parent
                visible: !tile.isNestedPack && !tile.isShowingBack && !tile.faceDown
            }

            // The back: the card's own back picture under its name and how it was won.
            RoundedRect {
                anchors.fill: parent
                visible: !tile.isNestedPack && tile.isShowingBack
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 6
                border.color: face.rarityColor
                clip: true

                Picture {
                    id: backPicture
                    anchors.fill: parent
                    anchors.margins: 6
                    fillMode: Picture.Crop
                    opacity: 0.35
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.gap * 3
                    spacing: Theme.gap
                    Label {
                        id: backTitle
                        objectName: "rewardCardBackTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        font: Theme.bodyStrong
                        color: Theme.text
                    }
                    Label {
                        id: backDetail
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        font: Theme.caption
                        color: Theme.textMuted
                    }
                }
            }

            // Face down: the card stock with the mode's mark, waiting for the reveal.
            RoundedRect {
                objectName: "rewardCardFaceDown"
                anchors.fill: parent
                visible: !tile.isNestedPack && tile.faceDown
                radius: Theme.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(Theme.accent, 1.2) }
                    GradientStop { position: 1; color: Qt.darker(Theme.accent, 2.4) }
                }
                border.width: 6
                border.color: Theme.gold

                Picture {
                    anchors.centerIn: parent
                    width: 110
                    height: width
                    source: "icons/star.svg"
                    tint: Theme.gold
                    SequentialAnimation on opacity {
                        running: tile.isRevealing
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 0.35; duration: 300 }
                        NumberAnimation { from: 0.35; to: 1; duration: 300 }
                    }
                }
            }

            // A pack won inside the pack: its wrapper and name.
            RoundedRect {
                objectName: "rewardNestedPack"
                anchors.fill: parent
                visible: tile.isNestedPack
                radius: Theme.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(Theme.gold, 1.25) }
                    GradientStop { position: 1; color: Qt.darker(Theme.gold, 1.8) }
                }
                Picture {
                    id: packPicture
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.bottomMargin: 90
                    fillMode: Picture.Crop
                }
                Picture {
                    anchors.centerIn: packPicture
                    width: 110
                    height: width
                    visible: !packPicture.hasImage
                    source: "icons/pack.svg"
                    tint: Qt.rgba(1, 1, 1, 0.8)
                }
                // In the band under the art, never over it.
                Label {
                    id: packName
                    objectName: "rewardNestedPackName"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: packPicture.bottom
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: Theme.gap
                    anchors.rightMargin: Theme.gap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    // A long name shrinks to fit the wrapper before it is cut short.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    font: Theme.bodyStrong
                    color: "white"
                }
            }
        }

        // The flash of the reveal.
        RoundedRect {
            id: flash
            anchors.fill: parent
            radius: Theme.radius
            color: "white"
            opacity: 0
            SequentialAnimation {
                running: tile.revealed && tile.isRevealing
                NumberAnimation { target: flash; property: "opacity"; from: 0; to: 0.85; duration: 120 }
                NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 380; easing.type: Easing.OutQuad }
            }
        }

        NimbButtonHandler {
            id: handler
            buttonTag: button.objectName
            androidHaptic: 0
        }
    }

    // The pick mark, astride the card's top edge between its rating and its stamp: lower down it would hide the
    // name.
    RoundedRect {
        objectName: "rewardCardPicked"
        visible: tile.currentState
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: -height * 2 / 3
        width: 84
        height: width
        radius: width / 2
        color: Theme.success
        border.width: 5
        border.color: Theme.surface
        Picture {
            anchors.centerIn: parent
            width: parent.width * 0.55
            height: width
            source: "icons/check.svg"
            tint: "white"
        }
    }

    Button {
        id: flip
        objectName: "rewardCardFlip"
        Accessible.name: "Turn the card over"
        visible: !tile.isNestedPack && tile.isCardRevealed
        // The disc sits under the card's right corner, in the gap between rows: on the card it would hide the
        // crest, and beside it it would stray over the next card of a row or be cut off at the edge of the grid.
        anchors.right: parent.right
        anchors.top: parent.bottom
        anchors.rightMargin: -(width - disc.width) / 2
        anchors.topMargin: -(height - disc.height) / 2 + Theme.gap / 2
        width: Theme.touch
        height: Theme.touch
        onClicked: tile.OnClick_Flip()

        NimbButtonHandler {
            buttonTag: flip.objectName
            androidHaptic: 0
        }

        RoundedRect {
            id: disc
            objectName: "rewardCardFlipDisc"
            anchors.centerIn: parent
            width: 60
            height: width
            radius: width / 2
            color: flip.pressed ? Theme.surfacePressed : Theme.surfaceRaised
            border.width: 2
            border.color: Theme.divider
            Picture {
                anchors.centerIn: parent
                width: parent.width * 0.55
                height: width
                source: "icons/flip.svg"
                tint: Theme.text
            }
        }
    }
}
