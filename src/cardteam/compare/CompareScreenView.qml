import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The card on the left, the cards to compare it with in a carousel on the right, and three tabs comparing the two.
CompareScreen {
    id: screen
    playerCardP1: base
    scrollSnap: pager
    carouselRow: carousel
    topNavigationBar: tabs
    swipeTabController: swipes

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: cards
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 560

        UICardView {
            id: base
            objectName: "compareBaseCard"
            width: 360
            height: 504
        }
        VersusMark {
            objectName: "compareVersus"
            x: (base.width + pager.x - width) / 2
            y: base.height / 2 - height / 2
        }
        SnapPager {
            id: pager
            objectName: "compareCarousel"
            x: cards.width - width
            width: 400
            height: 504
            contentWidth: carousel.width
            clip: true
            Row {
                id: carousel
                height: pager.height
            }
        }
        PageDots {
            id: dots
            objectName: "compareDots"
            anchors.horizontalCenter: pager.horizontalCenter
            y: pager.height + Theme.gap / 2
            // A long deck keeps only its count: its dots would run wider than the carousel.
            visible: pager.pageCount > 1 && pager.pageCount * Theme.grid * 3 <= pager.width
            pager: pager
        }
        Label {
            objectName: "compareCount"
            anchors.horizontalCenter: pager.horizontalCenter
            y: pager.height + Theme.gap / 2 + (dots.visible ? dots.height + Theme.gap / 2 : 0)
            text: screen.cardCountText
            font: Theme.figures
            color: Theme.textMuted
        }
    }

    TopNavigationBar {
        id: tabs
        objectName: "compareTabs"
        y: cards.y + cards.height + Theme.gap
        width: parent.width
        height: Theme.touch
        buttons: [attributes.entry, chemistry.entry, stats.entry]
        Row {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            TabButton { id: attributes; objectName: "compareAttributesTab"; width: parent.width / 3; visible: screen.showAttributesTab; label.key: "L_compare_attributes_tab" }
            TabButton { id: chemistry; objectName: "compareChemistryTab"; width: parent.width / 3; label.key: "L_compare_chemistry_tab" }
            TabButton { id: stats; objectName: "compareStatsTab"; width: parent.width / 3; visible: screen.showStatsTab; label.key: "L_compare_stats_tab" }
        }
    }
    // A sideways swipe on the cards turns the carousel; only one below them switches the tab.
    Item {
        id: tabSwipeArea
        y: tabs.y
        width: parent.width
        height: parent.height - y
    }
    SwipeTabController {
        id: swipes
        tabButtons: [attributes.handler, chemistry.handler, stats.handler]
        swipeRect: tabSwipeArea
    }

    ScrollView {
        y: tabs.y + tabs.height + Theme.gap
        width: parent.width
        height: parent.height - y
        contentHeight: content.height + Theme.margin
        clip: true
        Column {
            id: content
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap / 2

            Repeater {
                model: screen.currentTopBarType === 0 ? screen.attributeRows : []
                AttributeRowView {}
            }
            Row {
                visible: screen.currentTopBarType === 1
                width: parent.width
                spacing: Theme.gap
                Column {
                    width: (parent.width - Theme.gap) / 2
                    spacing: Theme.gap / 2
                    Repeater { model: screen.baseChemistryRows; ChemistryRowView {} }
                }
                Column {
                    width: (parent.width - Theme.gap) / 2
                    spacing: Theme.gap / 2
                    Repeater { model: screen.compareChemistryRows; ChemistryRowView {} }
                }
            }
            Repeater {
                model: screen.currentTopBarType === 2 ? screen.statRows : []
                StatRowView {}
            }
        }
    }
}
