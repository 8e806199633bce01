import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// A row of three cards, one a column.
BinderCardGroup {
    id: group
    width: row.width
    height: row.height
    horizontalLayoutGroup: row

    Row {
        id: row
        spacing: Theme.gap * 2
        UICardView {}
        UICardView {}
        UICardView {}
    }
}
