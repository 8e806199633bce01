import QtQuick
import Trelm.Engine
import Trelm.Franchise

// The to-do tab: the viewer's card with this week's game, then what they can do about the week.
LeagueToDoScreen {
    id: screen
    memberCard: card

    // A short window scrolls the actions into reach.
    Flickable {
        anchors.fill: parent
        contentHeight: toDo.height + Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: toDo
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 2

            MemberTupleView {
                id: card
                objectName: "toDoCard"
                width: parent.width
                tappable: false
            }
            RoundedRect {
                objectName: "toDoMatchup"
                visible: card.matchupText !== ""
                width: parent.width
                height: matchup.implicitHeight + Theme.gap * 3
                radius: Theme.radius
                color: Theme.surface
                border.width: 2
                border.color: Theme.outline

                Column {
                    id: matchup
                    x: Theme.gap * 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.gap * 4

                    Label {
                        key: "L_Your_Matchup"
                        font: Theme.caption
                        color: Theme.textMuted
                    }
                    Label {
                        objectName: "matchupText"
                        width: parent.width
                        text: card.matchupText
                        font: Theme.heading
                        color: Theme.text
                    }
                }
            }
            ActionButton {
                objectName: "readyToAdvanceButton"
                visible: screen.showReadyToAdvance
                interactable: screen.hasMember
                isPrimary: !screen.isReady
                label.key: screen.isReady ? "L_Ready_CTA" : "L_Ready_To_Advance_CTA"
                onClicked: screen.OnClick_ReadyToAdvance()
            }
            ActionButton {
                objectName: "toggleAutoPilotButton"
                interactable: screen.hasMember
                label.key: "L_Auto_Pilot_CTA"
                onClicked: screen.OnClick_ToggleAutoPilot()
            }
            ActionButton {
                objectName: "forceAdvanceButton"
                visible: screen.showForceAdvance
                interactable: screen.hasMember
                isDanger: true
                label.key: "L_Force_Advance_CTA"
                onClicked: screen.OnClick_ForceAdvance()
            }
        }
    }
}
