import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The card detail: a tab bar that also follows sideways swipes, the open tab below it, and the compare action.
PlayerDetailScreen {
    id: screen

    // As wide as its title, so that no title is cut short; the strip scrolls where they do not all fit.
    component DetailTab: TabButton {
        width: Math.max(Theme.touch * 2, label.implicitWidth + Theme.gap * 4)
        label.objectName: objectName + "Title"
    }
    topNavigationBar: tabs
    swipeTabController: swipes
    dragGesture: [swipes]
    dragGesturePopups: [infoTab.promoteDrag]
    playerInfoScreen: infoTab
    recentSalesScreen: recentTab
    activeSalesScreen: activeTab
    attributesScreen: attributesTab
    equippablesScreen: equippablesTab
    compareVsStarter: starterTab
    statsInfoScreen: statsTab
    compareScreenButton: compare.handler

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The strip fits its tabs where the window has room for them, reaching past the screen's column if it must,
    // and scrolls where it has not. The screen stands in its slot, the slot in the mode's whole width.
    ScrollView {
        id: tabScroll
        objectName: "detailTabScroll"
        x: (parent.width - width) / 2
        width: Math.min(tabRow.width, Math.max(parent.width, screen.parent && screen.parent.parent ? screen.parent.parent.width : 0))
        height: Theme.touch
        contentWidth: tabRow.width
        clip: true

        TopNavigationBar {
            id: tabs
            objectName: "detailTabs"
            width: tabRow.width
            height: Theme.touch
            buttons: [info.entry, recent.entry, active.entry, attributes.entry, equippables.entry, starter.entry, stats.entry]
            startIndex: 0

            Row {
                id: tabRow
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                DetailTab { id: info; objectName: "infoTab"; label.key: "L_detail_info_tab" }
                DetailTab { id: recent; objectName: "recentSalesTab"; visible: screen.showRecentSalesTab; label.key: "L_detail_recent_sales_tab" }
                DetailTab { id: active; objectName: "activeSalesTab"; visible: screen.showActiveSalesTab; label.key: "L_detail_active_sales_tab" }
                DetailTab { id: attributes; objectName: "attributesTab"; visible: screen.showAttributesTab; label.key: "L_detail_attributes_tab" }
                DetailTab { id: equippables; objectName: "equippablesTab"; visible: screen.showEquippablesTab; label.key: "L_detail_equippables_tab" }
                DetailTab { id: starter; objectName: "vsStarterTab"; visible: screen.showCompareVsStarterTab; label.key: "L_detail_vs_starter_tab" }
                DetailTab { id: stats; objectName: "statsTab"; visible: screen.showStatsTab; label.key: "L_detail_stats_tab" }
            }
        }
    }
    // Where the strip holds more tabs than it shows, its cut edges fade, so that it reads as one that scrolls.
    EdgeFade { objectName: "detailTabFadeLeft"; flickable: tabScroll; edge: Qt.LeftEdge }
    EdgeFade { objectName: "detailTabFadeRight"; flickable: tabScroll; edge: Qt.RightEdge }
    Rectangle {
        x: Math.min(0, tabScroll.x)
        y: tabScroll.height
        width: Math.max(parent.width, tabScroll.width)
        height: 2
        color: Theme.divider
    }

    SwipeTabController {
        id: swipes
        objectName: "detailSwipes"
        tabButtons: [info.handler, recent.handler, active.handler, attributes.handler, equippables.handler, starter.handler, stats.handler]
        topScrollbar: tabScroll
        // The pages, not the strip: a drag along the strip scrolls it.
        swipeRect: pages
    }

    Item {
        id: pages
        y: tabScroll.height + Theme.gap * 2
        width: parent.width
        height: parent.height - y

        PlayerInfoView { id: infoTab; objectName: "playerInfoScreen"; anchors.fill: parent; visible: tabs.currentIndex === 0 }
        RecentSalesView { id: recentTab; objectName: "recentSalesScreen"; anchors.fill: parent; visible: tabs.currentIndex === 1 }
        ActiveSalesView { id: activeTab; objectName: "activeSalesScreen"; anchors.fill: parent; visible: tabs.currentIndex === 2 }
        AttributesView { id: attributesTab; objectName: "attributesScreen"; anchors.fill: parent; visible: tabs.currentIndex === 3 }
        EquippablesView { id: equippablesTab; objectName: "equippablesScreen"; anchors.fill: parent; visible: tabs.currentIndex === 4 }
        CompareVsStarterView { id: starterTab; objectName: "compareVsStarterScreen"; anchors.fill: parent; visible: tabs.currentIndex === 5 }
        StatsInfoView { id: statsTab; objectName: "statsInfoScreen"; anchors.fill: parent; visible: tabs.currentIndex === 6 }
    }

    // Compares the card with the other line-up cards of its position.
    DetailButton {
        id: compare
        objectName: "compareButton"
        visible: screen.showCompareButton && tabs.currentIndex === 0 && !infoTab.isPromoteShown
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: pages.y
        width: 280
        isPrimary: false
        label.key: "L_compare_CTA"
    }
}
