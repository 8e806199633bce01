import QtQuick
import Trelm.Engine
import Trelm.Ui

// The app bar over a screen with a row of tabs.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    TopBarView {
        id: bar
        objectName: "topBar"
        width: parent.width
    }
    TopNavigationBar {
        objectName: "tabs"
        y: bar.height
        width: parent.width
        height: Theme.touch
        buttons: [auction.entry, binder.entry, sets.entry]
        startIndex: 0

        Row {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin

            TabButton { id: auction; objectName: "auctionTab"; width: parent.width / 3; label.text: "Auctions" }
            TabButton { id: binder; objectName: "binderTab"; width: parent.width / 3; label.text: "Binder" }
            TabButton { id: sets; objectName: "setsTab"; width: parent.width / 3; label.text: "Sets" }
        }
    }
}
