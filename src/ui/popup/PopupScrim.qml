import QtQuick
import Trelm.Engine
import Trelm.Ui

// Dims what lies beneath a popup window, fading as its sheet slides away.
Rectangle {
    required property PopUpWindowBase window

    anchors.fill: parent
    color: Theme.scrim
    opacity: window.height > 0 ? Math.max(0, 1 - window.panelOffset / window.height) : 1
}
