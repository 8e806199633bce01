import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// The account's personas on a sheet: one row a platform, a mark on the chosen one and the button that confirms it.
PersonaSelectionPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    personaButtonPrefab: ":/Trelm/App/screens/PersonaTupleView.qml"
    prefabListParent: rows
    closeBtn: [close]
    crossBtn: close
    confirmSelectionBtn: confirm
    confirmSelectionText: confirm.label
    titleText: title

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            id: title
            objectName: "popupTitle"
            width: parent.width - Theme.touch
            key: "L_Select_Persona"
            font: Theme.title
            color: Theme.text
        }
        Label {
            width: parent.width
            key: "L_Select_Persona_Desc"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.body
            color: Theme.textMuted
        }
        Column {
            id: rows
            width: parent.width
            spacing: Theme.gap
        }
        PopupButton { id: confirm; objectName: "confirmPersonaButton" }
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
