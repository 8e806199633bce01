import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The filter sheet: a close button and the item-name search, the tab strip, the chosen tab's sections, and Clear
// and Apply at the foot.
FilterUIBuilder {
    id: sheet
    tabContainer: tabs
    contentContainer: sections
    itemNameInputField: search
    clearFilterButton: clearHandler
    closeFilterScreen: closeButton.handler
    applyFilterButton: applyHandler
    recentFilterSection: recent
    closeRecentFilterButtons: [recentClose.handler]
    showRecentFilterButton: recentOpen.handler

    component SheetButton: Button {
        id: action
        property alias key: caption.key
        property bool primary: false
        height: Theme.touch
        Accessible.name: caption.text

        RoundedRect {
            anchors.fill: parent
            radius: height / 2
            color: !action.interactable ? Theme.surface : action.primary
                ? (action.pressed ? Theme.accentPressed : Theme.accent)
                : (action.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
        }
        Label {
            id: caption
            anchors.centerIn: parent
            font: Theme.bodyStrong
            color: !action.interactable ? Theme.textDisabled : action.primary ? Theme.onAccent : Theme.text
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.gap * 2

        // A cross, not a second back arrow under the app bar's.
        CloseButton {
            id: closeButton
            objectName: "filterClose"
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin - Theme.gap * 2
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            anchors.left: closeButton.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: !sheet.isNameSearchOffered
            key: "L_Filters"
            font: Theme.title
            color: Theme.text
        }
        // A list whose request carries no item name offers no search: only its recent filters.
        IconButton {
            id: recentOpen
            objectName: "filterRecentOpen"
            Accessible.name: "Recent filters"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin - Theme.gap * 2
            anchors.verticalCenter: parent.verticalCenter
            visible: !sheet.isNameSearchOffered && sheet.hasRecentFilters
            icon: "icons/clock.svg"
        }
        RoundedRect {
            anchors.left: closeButton.right
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            height: Theme.touch * 0.8
            radius: height / 2
            color: Theme.surfaceRaised
            visible: sheet.isNameSearchOffered

            TextField {
                id: search
                objectName: "filterItemName"
                anchors.fill: parent
                anchors.leftMargin: Theme.gap * 3
                anchors.rightMargin: Theme.gap * 3
                verticalAlignment: TextInput.AlignVCenter
                font: Theme.body
                color: Theme.text
                clip: true
                Accessible.name: "Search by name"
            }
            Label {
                anchors.left: parent.left
                anchors.leftMargin: Theme.gap * 3
                anchors.verticalCenter: parent.verticalCenter
                visible: search.text.length === 0
                key: "L_filter_search_hint"
                font: Theme.body
                color: Theme.textMuted
            }
        }
    }

    Flickable {
        id: tabStrip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        height: Theme.touch
        contentWidth: tabs.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Row {
            id: tabs
            leftPadding: Theme.margin
        }
    }
    // Fades at the edges that the strip scrolls on to, so that the tabs beyond them are not missed.
    EdgeFade { flickable: tabStrip; edge: Qt.LeftEdge }
    EdgeFade { flickable: tabStrip; edge: Qt.RightEdge }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabStrip.bottom
        height: 2
        color: Theme.divider
    }

    ScrollView {
        id: scroll
        objectName: "filterSections"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabStrip.bottom
        anchors.bottom: footer.top
        anchors.topMargin: Theme.gap * 3
        anchors.bottomMargin: Theme.margin
        contentWidth: width
        contentHeight: sections.height
        clip: true

        Column {
            id: sections
            x: Theme.margin
            width: scroll.width - Theme.margin * 2
        }
    }
    // The sections scroll under this line, clear of the buttons.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: scroll.bottom
        height: 2
        color: Theme.divider
        visible: scroll.contentHeight > scroll.height
    }

    // The last filters applied here, over the sections while the name is being typed.
    Rectangle {
        id: recent
        objectName: "recentFilters"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        height: recentColumn.height + Theme.gap * 6
        color: Theme.surface
        visible: false

        Column {
            id: recentColumn
            x: Theme.margin
            y: Theme.gap * 3
            width: parent.width - Theme.margin * 2
            spacing: Theme.gap * 2

            Item {
                width: parent.width
                height: recentClose.height
                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    key: "L_recent_filters"
                    font: Theme.caption
                    color: Theme.textMuted
                }
                IconButton {
                    id: recentClose
                    objectName: "recentFiltersClose"
                    Accessible.name: "Close recent filters"
                    anchors.right: parent.right
                    anchors.rightMargin: -Theme.gap * 2
                    icon: "icons/arrow-up.svg"
                }
            }
            FilterOptionRowView { objectName: "recentFilter1"; width: parent.width; visible: false }
            FilterOptionRowView { objectName: "recentFilter2"; width: parent.width; visible: false }
            FilterOptionRowView { objectName: "recentFilter3"; width: parent.width; visible: false }
        }
    }

    Row {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.gap * 3

        SheetButton {
            objectName: "filterClear"
            width: (footer.width - footer.spacing) / 2
            key: "L_filter_clear_CTA"

            NimbButtonHandler {
                id: clearHandler
                buttonTag: "filterClear"
            }
        }
        SheetButton {
            objectName: "filterApply"
            width: (footer.width - footer.spacing) / 2
            key: "L_filter_apply_CTA"
            primary: true

            // A refused filter's warning stands above Clear and Apply, which the player reaches for next.
            ToastClearance {}

            NimbButtonHandler {
                id: applyHandler
                buttonTag: "filterApply"
            }
        }
    }
}
