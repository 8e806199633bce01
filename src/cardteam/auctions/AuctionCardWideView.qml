import QtQuick
import Trelm.CardTeam

// An auction as a cell of the two-column grid.
AuctionCardGridView {
    width: 486
    height: 900
}
