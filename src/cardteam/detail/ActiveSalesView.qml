import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// The running auctions of the item, under a header naming the columns.
ActiveSalesScreen {
    id: screen
    contentParent: rows

    Row {
        id: header
        x: Theme.margin + Theme.gap * 2
        width: parent.width - 2 * Theme.margin - Theme.gap * 4
        Repeater {
            model: ["L_bids", "L_current_bid", "L_buy_now", "L_time_left"]
            Label {
                required property string modelData
                width: header.width / 4
                key: modelData
                font: Theme.caption
                color: Theme.textMuted
            }
        }
    }
    ScrollView {
        anchors.fill: parent
        anchors.topMargin: header.height + Theme.gap
        contentHeight: rows.height + Theme.margin
        clip: true
        Column {
            id: rows
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
        }
    }
}
