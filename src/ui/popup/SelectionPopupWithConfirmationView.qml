import QtQuick
import Trelm.Engine
import Trelm.Ui

// A list of options on a sheet, and a button that confirms the one chosen.
SelectionPopupWithConfirmation {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    popupTitle: title
    optionsTuplePrefab: ":/Trelm/Ui/popup/SelectionOptionView.qml"
    optionsContainer: options
    closeButtons: [close]
    scrollArea: scroll
    // The sheet stops short of the top bar on a short window, so that its title stays in sight.
    // As tall as the window leaves room for under the title and above the buttons.
    maximumScrollHeight: Math.max(720, height - 480)
    confirmButton: confirm
    confirmButtonText: confirm.label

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
        ScrollView {
            id: scroll
            width: parent.width
            height: Theme.touch
            clip: true
            contentWidth: width
            contentHeight: options.height

            Column {
                id: options
                width: scroll.width
                spacing: Theme.gap
            }
        }
        Item {
            width: parent.width
            height: confirm.height

            PopupButton { id: confirm; objectName: "confirmButton" }
        }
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
