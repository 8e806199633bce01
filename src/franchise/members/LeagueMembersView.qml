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
        anchors.fill: parent
        paddingLeft: Theme.margin
        paddingRight: Theme.margin
        paddingBottom: Theme.margin
        tupleSpacing: Theme.gap * 2
    }
}
