import QtQuick
import Trelm.Engine
import Trelm.Ui

// A title, a description and up to three buttons on a sheet.
GenericButtonPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    headerText: title
    discText: description
    leftBtn: ButtonData { btn: left; btnText: left.label; textAutoScroller: left.marquee }
    rightBtn: ButtonData { btn: right; btnText: right.label; textAutoScroller: right.marquee }
    centerBtn: ButtonData { btn: centre; btnText: centre.label; textAutoScroller: centre.marquee }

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
            id: description
            objectName: "popupMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.body
            color: Theme.textMuted
        }
        PopupButton { id: centre; objectName: "centerButton"; label.key: "L_ok_CTA"; visible: false }
        Row {
            width: parent.width
            spacing: Theme.gap

            PopupButton {
                id: left
                objectName: "leftButton"
                width: (parent.width - parent.spacing) / 2
                isPrimary: false
            }
            PopupButton {
                id: right
                objectName: "rightButton"
                width: (parent.width - parent.spacing) / 2
                label.key: "L_Cancel_CTA"
            }
        }
    }
}
