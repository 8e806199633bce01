import QtQuick
import Trelm.Engine
import Trelm.Ui

// The toasts' place: a stack standing a margin above the foot of the screen, clear of the phone's lower inset and of
// any bar or action row kept clear there, so that the titles, figures and controls above stay in sight; above
// everything else, taking no input.
ToastManager {
    id: manager
    toastPanel: panel
    toastItemPrefab: ":/Trelm/Ui/toast/ToastView.qml"
    spacing: Theme.gap
    green: Theme.success
    orange: Theme.warning
    red: Theme.danger
    z: 1000

    Item {
        id: panel
        objectName: "toastPanel"
        // A window wide enough to leave room beside the readable column has them there, at its right, clear of the
        // column's text; otherwise they keep a phone's width, centred.
        readonly property real beside: (manager.width - Theme.column) / 2 - 2 * Theme.margin
        readonly property bool isBeside: beside >= Theme.sheet * 2 / 3
        width: isBeside ? Math.min(beside, Theme.sheet - 2 * Theme.margin)
                        : Math.min(manager.width, Theme.sheet) - 2 * Theme.margin
        x: isBeside ? manager.width - Theme.margin - width : (manager.width - width) / 2
        // The panel is the stack's foot: the toasts stand above it, a gap over what they keep clear of and never
        // nearer the screen's edge than a margin.
        y: manager.height - Math.max(manager.clearBottom + Theme.gap, Theme.margin)
        height: 0
    }
}
