import QtQuick
import Trelm.Engine
import Trelm.Ui

// Named filters, one row each, on a sheet.
GenericFilterPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    tuppleParent: rows
    tupplePrefab: ":/Trelm/Ui/popup/FilterRowView.qml"

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            objectName: "popupTitle"
            width: parent.width
            key: "L_Filters"
            font: Theme.title
            color: Theme.text
        }
        Column {
            id: rows
            width: parent.width
        }
        PopupButton {
            id: done
            objectName: "doneButton"
            label.key: "L_ok_CTA"
            onClicked: window.OnClick_Close()
        }
    }
}
