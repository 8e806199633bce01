import QtQuick
import Trelm.Engine
import Trelm.Ui

// One toast: a rounded card with an optional icon and up to two lines of text.
ToastItem {
    id: toast
    toastMsg: message
    width: parent ? parent.width : 0
    height: Math.max(Theme.touch, message.implicitHeight + 3 * Theme.gap)

    readonly property color ink: toast.isLight ? "#141B2D" : "#FFFFFF"

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius
        color: toast.background
        border.width: 2
        border.color: Qt.rgba(0, 0, 0, 0.12)
    }

    // The type's sign in a ring: a tick, a bang or a cross.
    Item {
        id: sign
        visible: toast.icon !== ""
        x: (toast.leftPadding - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72

        RoundedRect {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: toast.ink
        }
        Label {
            anchors.centerIn: parent
            visible: toast.icon === "warning"
            text: "!"
            font: Theme.bodyStrong
            color: toast.ink
        }
        Repeater {
            model: toast.icon === "error" ? [45, -45] : []

            RoundedRect {
                required property real modelData
                anchors.centerIn: parent
                width: 36
                height: 6
                radius: 3
                rotation: modelData
                color: toast.ink
            }
        }
        RoundedRect {
            visible: toast.icon === "success"
            x: 20
            y: 36
            width: 18
            height: 6
            radius: 3
            rotation: 45
            transformOrigin: Item.Right
            color: toast.ink
        }
        RoundedRect {
            visible: toast.icon === "success"
            x: 32
            y: 36
            width: 28
            height: 6
            radius: 3
            rotation: -50
            transformOrigin: Item.Left
            color: toast.ink
        }
    }

    Label {
        id: message
        objectName: "toastMsg"
        x: toast.leftPadding
        width: parent.width - toast.leftPadding - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: Theme.body
        color: toast.ink
    }
}
