import QtQuick
import Trelm.Engine
import Trelm.Ui

// A strip of four tabs, wider than the screen, that sideways swipes move through.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    SwipeTabController {
        objectName: "swiper"
        tabButtons: [listed.handler, bids.handler, won.handler, watched.handler]
        topScrollbar: strip
    }
    ScrollView {
        id: strip
        objectName: "strip"
        width: parent.width
        height: Theme.touch
        contentWidth: row.width
        contentHeight: height

        Row {
            id: row

            TabButton { id: listed; objectName: "listedTab"; width: 420; label.text: "Listed" }
            TabButton { id: bids; objectName: "bidsTab"; width: 420; label.text: "My bids" }
            TabButton { id: won; objectName: "wonTab"; width: 420; label.text: "Won" }
            TabButton { id: watched; objectName: "watchedTab"; width: 420; label.text: "Watched" }
        }
    }
}
