import QtQuick
import Trelm.CardTeam

// The compare screen filling the window.
Item {
    CompareScreenView {
        objectName: "compare"
        anchors.fill: parent
    }
}
