import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// The card's game statistics for the chosen game mode and owner.
StatsInfoScreen {
    id: screen
    scrollRect: statsScroll

    Row {
        id: choices
        x: Theme.margin
        spacing: Theme.gap
        DetailButton {
            objectName: "modeDimensionButton"
            width: (screen.width - 2 * Theme.margin - Theme.gap) / 2
            isPrimary: false
            label.text: screen.modeDimensionText
            onClicked: screen.OpenModePopup()
        }
        DetailButton {
            objectName: "userDimensionButton"
            width: (screen.width - 2 * Theme.margin - Theme.gap) / 2
            isPrimary: false
            label.text: screen.userDimensionText
            onClicked: screen.OpenUserPopup()
        }
    }
    ScrollView {
        id: statsScroll
        objectName: "statsScroll"
        anchors.fill: parent
        anchors.topMargin: choices.height + Theme.gap
        contentHeight: rows.height + Theme.margin
        clip: true
        Column {
            id: rows
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            Repeater {
                model: screen.statRows
                StatRowView {}
            }
        }
    }
    Label {
        visible: screen.statRows.length === 0
        anchors.centerIn: parent
        key: "L_no_stats"
        font: Theme.body
        color: Theme.textMuted
    }
}
