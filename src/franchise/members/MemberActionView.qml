import QtQuick
import Trelm.Engine
import Trelm.Franchise

// A member's detail: their row, then the actions that the viewer may take towards them.
MemberActionScreen {
    id: screen
    memberTuple: header

    // A short window scrolls the actions into reach.
    Flickable {
        anchors.fill: parent
        contentHeight: actions.height + Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: actions
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 2

            MemberTupleView {
                id: header
                objectName: "memberHeader"
                width: parent.width
                tappable: false
            }
            Label {
                key: "L_Member_Actions"
                font: Theme.heading
                color: Theme.text
            }
            Repeater {
                // In the order of the actions, as `offeredActions` flags them.
                model: [
                    { name: "toggleAutoPilotButton", key: "L_Auto_Pilot_CTA", danger: false },
                    { name: "clearCapPenaltiesButton", key: "L_Clear_Cap_Penalty_CTA", danger: false },
                    { name: "bootMemberButton", key: "L_Boot_User_CTA", danger: true },
                    { name: "transferCommissionerButton", key: "L_Transfer_Commissioner_CTA", danger: false },
                    { name: "addCommissionerButton", key: "L_Add_Commissioner_CTA", danger: false },
                    { name: "removeCommissionerButton", key: "L_Remove_Commissioner_CTA", danger: true }
                ]

                ActionButton {
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    visible: screen.offeredActions.length > index && screen.offeredActions[index]
                    isDanger: modelData.danger
                    label.key: modelData.key
                    onClicked: screen.CheckIfButtonClicked(index)
                }
            }
        }
    }
}
