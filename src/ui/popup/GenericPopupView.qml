import QtQuick
import Trelm.Engine
import Trelm.Ui

// A title, a message and up to two buttons on a sheet.
GenericPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    headerText: title
    discText: message
    button1: ButtonData { btn: first; btnText: first.label; textAutoScroller: first.marquee }
    button2: ButtonData { btn: second; btnText: second.label; textAutoScroller: second.marquee }
    closeBtn: [close]
    closeBtnObj: close

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            id: title
            objectName: "popupTitle"
            width: parent.width - Theme.touch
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
        PopupButton { id: first; objectName: "button1" }
        // Alone, as a confirmation's one action, the second button takes the filled look.
        PopupButton { id: second; objectName: "button2"; isPrimary: !first.visible }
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
