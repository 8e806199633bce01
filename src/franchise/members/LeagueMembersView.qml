import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The members tab: every member of the league, the viewer first.
LeagueMembersScreen {
    id: screen
    memberScroll: list

    DynamicListView {
        id: list
        objectName: "memberList"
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
}
