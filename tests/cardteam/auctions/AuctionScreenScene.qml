import QtQuick
import Trelm.CardTeam

// The auction house filling the window.
Item {
    AuctionScreenView {
        anchors.fill: parent
    }
}
