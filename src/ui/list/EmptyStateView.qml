import QtQuick
import Trelm.Engine
import Trelm.Ui

// The panel shown in place of an empty list.
EmptyStateScreen {
    emptyStateText: message
    visible: false

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap * 2

        // A tray: the sign of a list with nothing in it.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.touch * 1.5
            height: Theme.touch

            RoundedRect {
                anchors.fill: parent
                radius: Theme.radius / 2
                color: "transparent"
                border.width: Theme.gap / 2
                border.color: Theme.textMuted
            }
            RoundedRect {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.45
                width: parent.width * 0.4
                height: Theme.gap / 2
                radius: height / 2
                color: Theme.textMuted
            }
        }

        Label {
            id: message
            objectName: "emptyStateText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.body
            color: Theme.textMuted
        }
    }
}
