import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// The user agreement and the privacy policy, as two links on a sheet.
ConsentPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    userAgreementButton: agreement
    privacyButton: privacy
    closeButton: [close, done]

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            objectName: "popupTitle"
            width: parent.width - Theme.touch
            key: "L_CONSENT_TITLE"
            font: Theme.title
            color: Theme.text
        }
        Label {
            width: parent.width
            key: "L_CONSENT_MESSAGE"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.body
            color: Theme.textMuted
        }
        PopupButton { id: agreement; objectName: "userAgreementButton"; isPrimary: false; label.key: "L_USER_AGREEMENT" }
        PopupButton { id: privacy; objectName: "privacyButton"; isPrimary: false; label.key: "L_PRIVACY_POLICY" }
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
