import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// A row of three sets, one a column.
SetCardGroup {
    id: group
    width: row.width
    height: row.height
    horizontalLayoutGroup: row

    Row {
        id: row
        spacing: Theme.gap * 2
        SetCardView {}
        SetCardView {}
        SetCardView {}
    }
}
