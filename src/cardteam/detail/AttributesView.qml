import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// The key ratings of the card's position.
AttributesScreen {
    id: screen

    ScrollView {
        anchors.fill: parent
        contentHeight: rows.height + Theme.margin
        clip: true
        Column {
            id: rows
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap / 2
            Repeater {
                model: screen.attributeRows
                AttributeRowView {}
            }
        }
    }
    Label {
        visible: screen.attributeRows.length === 0
        anchors.centerIn: parent
        key: "L_no_attributes"
        font: Theme.body
        color: Theme.textMuted
    }
}
