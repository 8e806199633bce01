import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// What was won: a waiting view with the pack while its contents are on their way, the grid of cards won, or the
// draft's carousel with its round, its picks and the slide to pick.
RewardScreen {
    id: screen
    packRewardDisplay: rewards
    packRewardDisplayScroll: grid
    confirmButton: confirm.handler
    packRewardFantasyDisplay: draft
    fantasyPackRewardScroll: carousel
    selectionSlider: slider
    deSelectionSlider: unpickSlider
    nextRoundButton: nextRound.handler
    nextRoundButtonParent: nextRoundHolder
    rounds: roundRing
    totalAllowedSelection: picksRing
    nextRoundButtonText: nextRound.label
    fantasyPackNameText: draftName
    packDisplay: waiting
    packDisplayText: waitingName
    totalCardsRecived: received

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.background }
        }
    }

    // Waiting for the pack's contents.
    Column {
        id: waiting
        objectName: "rewardWaiting"
        anchors.centerIn: parent
        spacing: Theme.gap * 3
        visible: false

        RoundedRect {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 400
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.gold, 1.25) }
                GradientStop { position: 1; color: Qt.darker(Theme.gold, 1.8) }
            }
            SequentialAnimation on scale {
                running: waiting.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.04; duration: 500; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1.04; to: 1; duration: 500; easing.type: Easing.InOutQuad }
            }
            Picture {
                anchors.centerIn: parent
                width: 120
                height: width
                source: "icons/pack.svg"
                tint: Qt.rgba(1, 1, 1, 0.8)
            }
        }
        Label {
            id: waitingName
            objectName: "rewardWaitingName"
            anchors.horizontalCenter: parent.horizontalCenter
            font: Theme.title
            color: Theme.text
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            key: "L_pack_opening_wait"
            font: Theme.body
            color: Theme.textMuted
        }
    }

    // The cards won.
    Item {
        id: rewards
        objectName: "rewardGridPanel"
        // One column, centred on a wider window: the cards stand at about a phone's size.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.column)
        visible: false

        Column {
            id: header
            anchors.top: parent.top
            anchors.topMargin: Theme.margin * 2
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                key: "L_reward_CTA"
                font: Theme.display
                color: Theme.gold
            }
            Label {
                id: received
                objectName: "rewardReceived"
                anchors.horizontalCenter: parent.horizontalCenter
                font: Theme.body
                color: Theme.textMuted
            }
        }
        DynamicListView {
            id: grid
            objectName: "rewardGrid"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.bottom: confirm.top
            anchors.topMargin: Theme.gap * 2
            anchors.bottomMargin: Theme.gap * 2
            contentType: DynamicScroll.ContentType.Grid
            columnCount: 3
            paddingLeft: Theme.margin
            paddingRight: Theme.margin
            paddingTop: Theme.gap * 2
            paddingBottom: Theme.gap * 4
            tupleSpacing: Theme.gap * 4
            columnSpacing: Theme.gap * 2
        }
        PopupButton {
            id: confirm
            objectName: "rewardConfirm"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            width: parent.width - 2 * Theme.margin
            label.key: "L_ok_CTA"
        }
    }

    // The draft: a round's offer on the carousel.
    Item {
        id: draft
        objectName: "rewardDraftPanel"
        // One column, centred on a wider window: the cards stand at about a phone's size.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.column)
        visible: false

        Label {
            id: draftName
            objectName: "rewardDraftName"
            anchors.top: parent.top
            anchors.topMargin: Theme.margin * 2
            anchors.horizontalCenter: parent.horizontalCenter
            font: Theme.title
            color: Theme.text
        }
        Row {
            id: progress
            anchors.top: draftName.bottom
            anchors.topMargin: Theme.gap * 2
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin * 2
            Column {
                spacing: Theme.gap
                ProgressRing {
                    id: roundRing
                    objectName: "rewardRounds"
                    anchors.horizontalCenter: parent.horizontalCenter
                    radius: 70
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    key: "L_draft_round"
                    font: Theme.caption
                    color: Theme.textMuted
                }
            }
            Column {
                spacing: Theme.gap
                ProgressRing {
                    id: picksRing
                    objectName: "rewardPicks"
                    anchors.horizontalCenter: parent.horizontalCenter
                    radius: 70
                    fillColor: Theme.gold
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    key: "L_draft_picks"
                    font: Theme.caption
                    color: Theme.textMuted
                }
            }
        }
        ArcScroller {
            id: carousel
            objectName: "rewardCarousel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: progress.bottom
            anchors.bottom: controls.top
            content: carouselContent
            readonly property real arcRadius: 900
            readonly property real arcCompression: 0.5
            radius: arcRadius
            verticalCompression: arcCompression
            angleBetweenItems: 16
            pixelsPerItem: 300

            // The arc lifts its centred card by the radius it is drawn on: the content sinks by as much, so that
            // the card stands in the middle of the room between the counters and the controls.
            Item {
                id: carouselContent
                y: carousel.arcRadius * carousel.arcCompression
                width: parent.width
                height: parent.height
            }
            // Browsing the cards is the carousel's drag, never a swipe of the screen.
            IgnoreGesture {}
        }
        // The swipe hint arrows, played as a card begins its reveal.
        Repeater {
            model: [-1, 1]
            Picture {
                id: arrow
                required property int modelData
                anchors.verticalCenter: carousel.verticalCenter
                // By id: a delegate loses its parent before it goes.
                x: modelData < 0 ? Theme.gap * 2 : draft.width - width - Theme.gap * 2
                width: 72
                height: width
                source: "icons/back.svg"
                rotation: modelData < 0 ? 0 : 180
                tint: Theme.textMuted
                opacity: 0
                readonly property int plays: screen.arrowPlays
                onPlaysChanged: hint.restart()
                SequentialAnimation {
                    id: hint
                    NumberAnimation { target: arrow; property: "opacity"; from: 0; to: 1; duration: 200 }
                    NumberAnimation { target: arrow; property: "opacity"; to: 0; duration: 500 }
                }
            }
        }
        Column {
            id: controls
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            spacing: Theme.gap * 2

            // One slider in one place: the pick of the card in front, or its return once it is picked.
            Item {
                width: parent.width
                height: Theme.touch
                SlideToConfirm {
                    id: slider
                    objectName: "rewardPickSlider"
                    anchors.fill: parent
                    visible: !screen.isFocusedCardPicked
                    key: screen.arePicksComplete ? "L_draft_all_picked" : "L_slide_to_pick"
                }
                SlideToConfirm {
                    id: unpickSlider
                    objectName: "rewardUnpickSlider"
                    anchors.fill: parent
                    visible: screen.isFocusedCardPicked
                    key: "L_slide_to_unpick"
                }
            }
            Item {
                id: nextRoundHolder
                width: parent.width
                height: Theme.touch
                visible: false
                PopupButton {
                    id: nextRound
                    objectName: "rewardNextRound"
                    width: parent.width
                }
            }
        }
    }
}
