import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// One game: home on the left, away on the right, on a band of their colours; the score or the awaited mark between.
MatchScheduleTuple {
    id: row
    width: 996
    height: 400
    Accessible.name: teamAName + " against " + teamBName

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.width: 2
        border.color: Theme.divider
    }
    RoundedRect {
        x: 2
        y: 2
        width: parent.width - 4
        height: Theme.gap
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: row.gradientBottom }
            GradientStop { position: 1; color: row.gradientTop }
        }
    }

    Repeater {
        model: [
            { side: "teamA", logo: row.teamALogo, name: row.teamAName, user: row.teamAUsername,
              record: row.teamAScore, won: row.teamATrophyActive, left: true },
            { side: "teamB", logo: row.teamBLogo, name: row.teamBName, user: row.teamBUsername,
              record: row.teamBScore, won: row.teamBTrophyActive, left: false }
        ]

        Column {
            id: side
            required property var modelData
            x: modelData.left ? Theme.gap * 2 : row.width - width - Theme.gap * 2
            y: Theme.gap * 3
            width: 330
            spacing: Theme.gap / 2

            Item {
                width: parent.width
                height: 120

                Picture {
                    objectName: side.modelData.side + "Logo"
                    x: side.modelData.left ? 0 : parent.width - width
                    width: 120
                    height: 120
                    fillMode: Picture.Fit
                    source: side.modelData.logo
                }
                Picture {
                    objectName: side.modelData.side + (side.modelData.won ? "TrophyActive" : "TrophyInactive")
                    x: side.modelData.left ? 120 + Theme.gap : parent.width - 120 - Theme.gap - width
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.gap * 4
                    height: width
                    fillMode: Picture.Fit
                    source: "icons/trophy.svg"
                    tint: side.modelData.won ? Theme.gold : Theme.divider
                    Accessible.name: side.modelData.won ? "Winner" : ""
                }
            }
            Label {
                objectName: side.modelData.side + "Name"
                width: parent.width
                horizontalAlignment: side.modelData.left ? Text.AlignLeft : Text.AlignRight
                text: side.modelData.name
                font: Theme.bodyStrong
                color: Theme.text
            }
            Label {
                objectName: side.modelData.side + "Username"
                width: parent.width
                horizontalAlignment: side.modelData.left ? Text.AlignLeft : Text.AlignRight
                text: side.modelData.user
                font: Theme.caption
                color: Theme.textMuted
            }
            Label {
                objectName: side.modelData.side + "Score"
                width: parent.width
                horizontalAlignment: side.modelData.left ? Text.AlignLeft : Text.AlignRight
                text: side.modelData.record
                font: Theme.figures
                color: Theme.textMuted
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap * 3
        width: 300
        spacing: Theme.gap

        Label {
            objectName: "matchScore"
            visible: row.showMatchScore
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: row.matchScore
            font: Theme.figuresLarge
            color: Theme.text
        }
        Label {
            objectName: "awaitingResults"
            visible: row.awaitingResults
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            key: "L_Awaiting_Result"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.caption
            color: Theme.textMuted
        }
        Label {
            objectName: "pendingForcedResult"
            visible: row.pendingForcedResult
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            key: "L_Pending_Forced_Result"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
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
        id: force
        objectName: "forceResultButton"
        visible: row.showForceResultButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap * 2
        width: 300
        height: Theme.touch * 0.75
        Accessible.name: forceText.text
        onClicked: row.OnClick_ForceResultPopup()

        RoundedRect {
            anchors.fill: parent
            radius: height / 2
            color: force.pressed ? Theme.surfacePressed : "transparent"
            border.width: 3
            border.color: Theme.accent
        }
        Label {
            id: forceText
            anchors.centerIn: parent
            key: "L_Force_Result_CTA"
            font: Theme.caption
            color: Theme.accent
        }
    }
}
