import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// The market's auctions of the cards that fit an empty position of the set, with the auction list's own bar.
SetsAuctionView {
    id: view
    auctionLoader: loader

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    AuctionLoaderView {
        id: loader
        name: "setAuction"
        anchors.fill: parent
    }
}
