import QtQuick
import Trelm.CardTeam

// One page of the compare carousel: a compare card in its middle.
Item {
    width: 400
    height: 504

    UICardView {
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.9, 420)
        height: width * 1.4
    }
}
