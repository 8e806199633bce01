import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The sheet that offers to make the card its position's starter.
PromoteToStarterPopup {
    id: popup
    visible: false
    selectCard: chosen
    currentLineupCard: current
    bottomSheet: sheet
    promoteButton: promote.handler
    closeButton: closeHandler
    dragGesture: drag

    property alias sheetDrag: drag

    BottomSheet {
        id: sheet
        anchors.fill: parent
        popupContent: panel
        sheetOffset: 2400

        // Dims the detail beneath, fading as the sheet slides away.
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: sheet.height > 0 ? Math.max(0, 1 - sheet.sheetOffset / sheet.height) : 1
        }

        RoundedRect {
            id: panel
            objectName: "promoteSheet"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -sheet.sheetOffset
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.sheet)
            height: content.height + Theme.margin * 2
            radius: Theme.radius
            color: Theme.surface

            // Pulled down far enough, the sheet closes; otherwise it glides back.
            DragGesture {
                id: drag
                anchors.fill: parent
                content: panel
                draggableContent: sheet
                positionProperty: "sheetOffset"
                openPosition: 0
            }
            Column {
                id: content
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Item {
                    width: parent.width
                    height: Theme.touch
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        key: "L_promote_CTA"
                        font: Theme.title
                        color: Theme.text
                    }
                    CloseButton {
                        id: close
                        objectName: "promoteClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        NimbButtonHandler {
                            id: closeHandler
                            buttonTag: "promoteClose"
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap * 4
                    UICardView { id: chosen; width: 270; height: 378 }
                    VersusMark { anchors.verticalCenter: parent.verticalCenter }
                    UICardView { id: current; width: 270; height: 378 }
                }
                Label {
                    objectName: "promoteText"
                    width: parent.width
                    text: popup.promoteToStarterText
                    font: Theme.body
                    color: Theme.text
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Column {
                    width: parent.width
                    Repeater {
                        model: popup.compareRows
                        StatRowView {}
                    }
                }
                DetailButton {
                    id: promote
                    objectName: "promoteConfirmButton"
                    width: parent.width
                    label.key: "L_promote_confirm_CTA"
                }
            }
        }
    }
}
