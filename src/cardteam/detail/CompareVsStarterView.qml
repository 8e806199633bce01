import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// The card beside its position's starter, and how far apart their ratings are.
CompareVsStarter {
    id: screen
    playerUICard: mine
    starterPlayerUICard: starter

    ScrollView {
        anchors.fill: parent
        contentHeight: content.height + Theme.margin
        clip: true
        Column {
            id: content
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap * 4
                Column {
                    spacing: Theme.gap / 2
                    UICardView { id: mine; width: 300; height: 420 }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; key: "L_this_card"; font: Theme.caption; color: Theme.textMuted }
                }
                Column {
                    spacing: Theme.gap / 2
                    UICardView { id: starter; width: 300; height: 420 }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; key: "L_starter"; font: Theme.caption; color: Theme.textMuted }
                }
            }
            Repeater {
                model: screen.ovrRows
                StatRowView { objectName: "ovrCompare" }
            }
            Repeater {
                model: screen.attributeRows
                StatRowView {}
            }
        }
    }
}
