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
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // The rows flow into as many columns as fit, centred on a wider window.
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.listWidth(parent.width)
        flowIntoColumns: true
        paddingLeft: Theme.margin
        paddingRight: Theme.margin
        paddingBottom: Theme.margin
        tupleSpacing: Theme.listGap
    }
    EmptyStateView {
        id: empty
        objectName: "scheduleEmpty"
        anchors.fill: parent
        visible: false
    }
}
