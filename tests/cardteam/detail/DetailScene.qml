import QtQuick
import Trelm.CardTeam

// The card detail filling the window.
Item {
    PlayerDetailScreenView {
        objectName: "detail"
        anchors.fill: parent
    }
}
