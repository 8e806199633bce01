import QtQuick
import Trelm.Engine
import Trelm.Ui

// A text to read on a sheet.
InfoPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    popupTitle: title
    popupMessage: message
    closeButton: [close, done]

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            id: title
            objectName: "popupTitle"
            width: parent.width
            font: Theme.title
            color: Theme.text
        }
        Label {
            id: message
            objectName: "popupMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.body
            color: Theme.textMuted
        }
        PopupButton { id: done; objectName: "doneButton"; label.key: "L_ok_CTA" }
    }

    CloseButton {
        id: close
        objectName: "closeButton"
        anchors.right: panel.right
        anchors.top: panel.top
        anchors.margins: Theme.gap
        transform: Translate { y: window.panelOffset }
    }
}
