import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The schedule tab: the week's games, or the empty state.
LeagueScheduleScreen {
    id: screen
    matchScheduleScroll: list
    emptyStateScreen: empty

    DynamicListView {
        id: list
        objectName: "scheduleList"
        anchors.fill: parent
        paddingLeft: Theme.margin
        paddingRight: Theme.margin
        paddingBottom: Theme.margin
        tupleSpacing: Theme.gap * 2
    }
    EmptyStateView {
        id: empty
        objectName: "scheduleEmpty"
        anchors.fill: parent
        visible: false
    }
}
