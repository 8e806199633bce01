import QtQuick
import Trelm.Engine
import Trelm.Ui

// One line of the profile page's list: a label, an optional value at the right and a chevron.
Button {
    id: row
    property alias label: text.key
    property alias valueKey: detail.key
    property bool isDanger: false

    width: parent ? parent.width : 0
    height: Theme.touch
    Accessible.name: text.text

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: row.pressed ? Theme.surfacePressed : "transparent"
    }
    Label {
        id: text
        x: Theme.margin / 2
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - Theme.margin - detail.width - Theme.gap
        font: Theme.body
        color: row.isDanger ? Theme.danger : Theme.text
    }
    Label {
        id: detail
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin / 2
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.bodyStrong
        color: Theme.accent
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.divider
    }
    // Taps go through the app-wide lock, with the tag in the crash reports' trail.
    NimbButtonHandler {
        buttonTag: row.objectName
        androidHaptic: 0
    }
}
