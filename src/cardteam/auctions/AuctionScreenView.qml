import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The auction house: the market, the player's auctions and their bids, a tab each, and the tab's list below.
AuctionScreen {
    id: screen
    objectName: "auctionScreen"
    topNavigationBar: tabs
    browserLoader: browse
    myAuctionLoader: mine
    myBidsLoader: bids
    auctionNavigationBar: tabBar

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        id: tabBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch
        color: Theme.background

        TopNavigationBar {
            id: tabs
            objectName: "auctionTabs"
            anchors.fill: parent
            buttons: [browseTab.entry, mineTab.entry, bidsTab.entry]

            // The tabs stand over the list's column, and in a readable column when the list has more.
            Row {
                width: Math.min(Theme.listWidth(parent.width), Theme.column) - 2 * Theme.margin
                x: (parent.width - width) / 2

                TabButton { id: browseTab; objectName: "browseTab"; width: parent.width / 3; label.key: "L_browse_tab" }
                TabButton { id: mineTab; objectName: "myAuctionsTab"; width: parent.width / 3; label.key: "L_my_auctions_tab" }
                TabButton { id: bidsTab; objectName: "myBidsTab"; width: parent.width / 3; label.key: "L_my_bids_tab" }
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabBar.visible ? tabBar.bottom : parent.top
        anchors.bottom: parent.bottom

        AuctionLoaderView {
            id: browse
            name: "browse"
            hasFilter: true
            anchors.fill: parent
            visible: browseTab.toggle.isOn
        }
        AuctionLoaderView {
            id: mine
            name: "myAuctions"
            anchors.fill: parent
            visible: mineTab.toggle.isOn
        }
        AuctionLoaderView {
            id: bids
            name: "myBids"
            anchors.fill: parent
            visible: bidsTab.toggle.isOn
        }
    }
}
