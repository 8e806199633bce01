import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The card-team mode: the current tab's screen, or a filter sheet over it, above the tab bar at the foot.
CardTeamScreens {
    id: screens
    objectName: "cardTeamScreens"
    anchors.fill: parent
    bottomNavigationBar: bottomBar
    topNavigationBar: tabs
    tabSlots: [auctionSlot, binderSlot, setsSlot, packsSlot]
    tabViews: [":/Trelm/CardTeam/auctions/AuctionScreenView.qml", ":/Trelm/CardTeam/binder/BinderLoaderView.qml",
        ":/Trelm/CardTeam/sets/SetsLoaderView.qml", ":/Trelm/CardTeam/packs/PacksLoaderView.qml"]
    overSlots: [auctionFilterSlot, binderFilterSlot, detailSlot, compareSlot, rewardSlot]
    overViews: [":/Trelm/CardTeam/filters/FilterSheetView.qml", ":/Trelm/CardTeam/filters/FilterSheetView.qml",
        ":/Trelm/CardTeam/detail/PlayerDetailScreenView.qml", ":/Trelm/CardTeam/compare/CompareScreenView.qml",
        ":/Trelm/CardTeam/reward/RewardScreenView.qml"]

    Item {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bottomBar.visible ? bottomBar.top : parent.bottom

        // Each tab's screen is made here when its tab becomes the current one.
        Item {
            id: auctionSlot
            anchors.fill: parent
            visible: auctionTab.toggle.isOn
        }
        Item {
            id: binderSlot
            anchors.fill: parent
            visible: binderTab.toggle.isOn
        }
        Item {
            id: setsSlot
            anchors.fill: parent
            visible: setsTab.toggle.isOn
        }
        Item {
            id: packsSlot
            anchors.fill: parent
            visible: packsTab.toggle.isOn
        }
        // The filter sheets, a card's detail and its comparison are made here when they are first shown.
        Item {
            id: auctionFilterSlot
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            // Sheets keep the readable column of the screens they cover.
            width: Math.min(parent.width, Theme.column)
        }
        Item {
            id: binderFilterSlot
            anchors.fill: auctionFilterSlot
        }
        Item {
            id: detailSlot
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.column)
        }
        Item {
            id: compareSlot
            anchors.fill: detailSlot
        }
    }

    // The reward screen is made here, over the tab bar too.
    Item {
        id: rewardSlot
        anchors.fill: parent
        z: 1
    }

    Rectangle {
        id: bottomBar
        objectName: "cardTeamTabs"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.touch + Theme.gap * 2
        color: Theme.surface
        visible: false

        ToastClearance {}
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.divider
        }
        TopNavigationBar {
            id: tabs
            anchors.fill: parent
            anchors.topMargin: Theme.gap
            anchors.bottomMargin: Theme.gap
            buttons: [auctionTab.entry, binderTab.entry, setsTab.entry, packsTab.entry]

            Row {
                width: Math.min(parent.width, Theme.column) - 2 * Theme.margin
                x: (parent.width - width) / 2

                TabButton { id: auctionTab; objectName: "auctionTab"; width: parent.width / 4; label.key: "L_tab_auctions" }
                TabButton { id: binderTab; objectName: "binderTab"; width: parent.width / 4; label.key: "L_Binder" }
                TabButton { id: setsTab; objectName: "setsTab"; width: parent.width / 4; label.key: "L_sets_CTA" }
                TabButton { id: packsTab; objectName: "packsTab"; width: parent.width / 4; label.key: "L_tab_packs" }
            }
        }
    }
}
