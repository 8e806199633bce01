import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// What is new in this version: pages that turn by a swipe, dots beneath, and one button to carry on.
WhatsNewPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    confirmButton: done
    pager: pages

    // One page: a large figure in the accent colour, a title and a line.
    component Page: Column {
        property alias figure: figureText.text
        property alias title: titleText.key
        property alias message: messageText.key

        width: pages.width
        spacing: Theme.gap * 2
        RoundedRect {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.touch * 2
            height: width
            radius: width / 2
            color: Theme.surface
            border.width: 4
            border.color: Theme.accent
            Label {
                id: figureText
                anchors.centerIn: parent
                font: Theme.display
                color: Theme.accent
            }
        }
        Label {
            id: titleText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font: Theme.heading
            color: Theme.text
        }
        Label {
            id: messageText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.body
            color: Theme.textMuted
        }
    }

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            objectName: "popupTitle"
            width: parent.width
            key: "L_WHATS_NEW_TITLE"
            font: Theme.title
            color: Theme.text
        }
        SnapPager {
            id: pages
            objectName: "whatsNewPages"
            width: parent.width
            height: Theme.touch * 4.5
            clip: true
            contentWidth: row.width
            contentHeight: height

            Row {
                id: row
                Page { figure: "1"; title: "L_WHATS_NEW_1_TITLE"; message: "L_WHATS_NEW_1_DESC" }
                Page { figure: "2"; title: "L_WHATS_NEW_2_TITLE"; message: "L_WHATS_NEW_2_DESC" }
                Page { figure: "3"; title: "L_WHATS_NEW_3_TITLE"; message: "L_WHATS_NEW_3_DESC" }
            }
        }
        PageDots {
            anchors.horizontalCenter: parent.horizontalCenter
            pager: pages
        }
        PopupButton { id: done; objectName: "whatsNewDoneButton"; label.key: "L_lets_go_CTA" }
    }
}
