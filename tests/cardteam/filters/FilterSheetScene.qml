import QtQuick
import Trelm.CardTeam

// The filter sheet filling the window.
Item {
    FilterSheetView {
        objectName: "sheet"
        anchors.fill: parent
    }
}
