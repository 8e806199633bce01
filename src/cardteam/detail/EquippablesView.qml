import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// The card's chemistries.
EquippablesScreen {
    id: screen

    ScrollView {
        anchors.fill: parent
        contentHeight: rows.height + Theme.margin
        clip: true
        Column {
            id: rows
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            Repeater {
                model: screen.chemistryRows
                ChemistryRowView {}
            }
        }
    }
    Label {
        visible: screen.chemistryRows.length === 0
        anchors.centerIn: parent
        key: "L_no_chemistry"
        font: Theme.body
        color: Theme.textMuted
    }
}
