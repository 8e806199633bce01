import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The export under way: the address, one row for each data set, and the way out once it has ended.
LeagueExportPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    urlText: address
    exportParent: rows

    PopupScrim { window: window }
    MouseArea {
        anchors.fill: parent
        onClicked: window.OnClick_Background()
    }

    PopupPanel {
        id: panel
        window: window

        Label {
            width: parent.width - Theme.touch
            objectName: "exportTitle"
            key: window.finished ? "L_Export_Finished_Title" : "L_Export_Title"
            font: Theme.title
            color: Theme.text
        }
        Button {
            // The app-wide lock: one button acts at a time, and the tap is recorded and felt.
            NimbButtonHandler {
                buttonTag: parent.objectName
                androidHaptic: 0
            }
            objectName: "exportAddress"
            width: parent.width
            height: Math.max(address.implicitHeight, Theme.touch * 0.6)
            Accessible.name: address.text
            onClicked: window.OnClick_Url()

            Label {
                id: address
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                font: Theme.body
                color: Theme.accent
            }
        }
        Column {
            id: rows
            objectName: "exportRows"
            width: parent.width
            spacing: Theme.gap
        }
        Label {
            objectName: "exportNote"
            width: parent.width
            visible: !window.finished
            key: "L_Export_Keep_Open"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.caption
            color: Theme.textMuted
        }
        PopupButton {
            objectName: "okayButton"
            visible: window.finished
            label.key: "L_ok_CTA"
            onClicked: window.OnClick_Close()
        }
    }

    CloseButton {
        objectName: "closeButton"
        visible: window.finished
        anchors.right: panel.right
        anchors.top: panel.top
        anchors.margins: Theme.gap
        transform: Translate { y: window.panelOffset }
        onClicked: window.OnClick_Close()
    }
}
