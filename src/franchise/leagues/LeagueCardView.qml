import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// A league as a card: its crest on its team's colours, then its name, season and settings at a glance.
LeagueTuple {
    id: card
    width: 996
    height: 360
    Accessible.name: leagueName
    /// As the open league's header the card only shows.
    property bool tappable: true

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius
        color: tap.pressed && card.tappable ? Theme.surfacePressed : Theme.surfaceRaised
        border.width: 2
        border.color: Theme.divider
    }

    RoundedRect {
        id: badge
        x: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: 240
        height: parent.height - Theme.gap * 4
        radius: Theme.radius * 0.75
        gradient: Gradient {
            GradientStop { position: 0; color: card.gradientTop }
            GradientStop { position: 1; color: card.gradientBottom }
        }

        Picture {
            objectName: "leagueLogo"
            anchors.centerIn: parent
            width: parent.width * 0.7
            height: width
            fillMode: Picture.Fit
            source: card.teamLogo
        }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: Theme.gap * 2
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap / 2

        Label {
            objectName: "leagueName"
            width: parent.width
            text: card.leagueName
            font: Theme.heading
            color: Theme.text
        }
        Label {
            objectName: "leagueSeason"
            width: parent.width
            text: card.leagueSeasonName
            font: Theme.body
            color: Theme.textMuted
        }
        Label {
            objectName: "lastAdvance"
            width: parent.width
            text: card.lastAdvanceTime
            font: Theme.caption
            color: Theme.textMuted
        }
        Flow {
            width: parent.width
            spacing: Theme.gap
            topPadding: Theme.gap

            Repeater {
                model: [
                    { name: "difficulty", value: card.difficultyLevel, icon: "", spoken: "Difficulty" },
                    { name: "members", value: card.memberCount, icon: "icons/profile.svg", spoken: "Members" },
                    { name: "quarter", value: card.quarterDuration, icon: "icons/clock.svg", spoken: "Quarter length" }
                ]

                RoundedRect {
                    id: chipBox
                    required property var modelData
                    visible: modelData.value !== ""
                    width: chip.implicitWidth + Theme.gap * 2
                    height: Theme.touch / 2
                    radius: height / 2
                    color: Theme.surface
                    border.width: 2
                    border.color: Theme.divider
                    Accessible.name: modelData.spoken + ": " + modelData.value

                    Row {
                        id: chip
                        anchors.centerIn: parent
                        spacing: Theme.gap / 2

                        Picture {
                            visible: source !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.gap * 2
                            height: width
                            fillMode: Picture.Fit
                            source: chipBox.modelData.icon
                            tint: Theme.textMuted
                        }
                        Label {
                            objectName: "league_" + chipBox.modelData.name
                            anchors.verticalCenter: parent.verticalCenter
                            text: chipBox.modelData.value
                            font: Theme.caption
                            color: Theme.text
                        }
                    }
                }
            }
        }
        Label {
            width: parent.width
            visible: text !== ""
            text: card.debugText
            font: Theme.caption
            color: Theme.warning
        }
    }

    Button {
        // The app-wide lock: one button acts at a time, and the tap is recorded and felt.
        NimbButtonHandler {
            buttonTag: parent.objectName
            androidHaptic: 0
        }
        id: tap
        objectName: "leagueCardButton"
        visible: card.tappable
        anchors.fill: parent
        Accessible.name: card.leagueName
        onClicked: card.OnClick_LeagueTuple()
    }
}
