import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// A row of packs, one a column; the row makes the tiles it lacks.
PacksCardGroup {
    id: group
    width: parent ? parent.width : 960
    height: row.height
    horizontalLayoutGroup: row

    Row {
        id: row
        spacing: Theme.gap * 2
        PackCardView {}
    }
}
