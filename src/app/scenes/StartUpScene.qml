import QtQuick
import Trelm.Ui
import Trelm.App

// Scene 0: the long-lived managers, above every later scene: popups, the busy overlay and toasts.
Item {
    id: scene
    anchors.fill: parent

    GameManager {
        loader: overlay
        personaIcons: [
            { NamespaceName: "PS5", Icon: "icons/console.svg" },
            { NamespaceName: "XBSX", Icon: "icons/console.svg" },
            { NamespaceName: "PC", Icon: "icons/computer.svg" },
            { NamespaceName: "SWITCH2", Icon: "icons/handheld.svg" }
        ]
    }
    AudioManager {}
    ThemeManager {}
    GestureManager {
        globalDetection: true
    }
    MonoUtility {}

    PopupManager {
        objectName: "popupManager"
        anchors.fill: parent
    }

    LoaderView {
        id: overlay
    }

    ToastLayer {
        anchors.fill: parent
    }
}
