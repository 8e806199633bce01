import QtQuick
import Trelm.Engine
import Trelm.Ui

// The toasts' place: a band at the top of the screen, below the app bar so that its logo, title and wallet stay in
// sight, above everything else, taking no input.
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
        width: Math.min(manager.width, Theme.sheet) - 2 * Theme.margin
        x: (manager.width - width) / 2
        // The app bar is two touch targets and a gap tall.
        y: Theme.touch * 2 + Theme.gap + Theme.gap
        height: childrenRect.height
    }
}
