import QtQuick
import Trelm.Engine
import Trelm.Ui

// A lost connection, with a retry that unlocks after a countdown.
NoInternetPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    retryBtn: retry
    retryText: retry.label

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        // A broken signal: three bars, the last one out.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            height: Theme.touch

            Repeater {
                model: 3

                RoundedRect {
                    required property int index
                    y: Theme.touch - height
                    width: Theme.gap * 2
                    height: Theme.touch * (index + 1) / 3
                    radius: Theme.gap / 2
                    color: index === 2 ? Theme.divider : Theme.warning
                }
            }
        }
        Label {
            objectName: "popupTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            key: "L_NO_INTERNET_TITLE"
            font: Theme.title
            color: Theme.text
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            key: "L_NO_INTERNET_MESSAGE"
            font: Theme.body
            color: Theme.textMuted
        }
        PopupButton {
            id: retry
            objectName: "retryButton"
            label.font: Theme.figures
        }
    }
}
