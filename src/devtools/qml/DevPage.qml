import QtQuick
import Trelm.Engine

// The frame of a developer screen: its name, a line on what it does, and its content below.
Item {
    id: page
    property string title
    property string subtitle
    default property alias content: body.data

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        id: header
        x: Theme.margin
        y: Theme.margin + Theme.gap
        width: parent.width - 2 * Theme.margin
        spacing: Theme.grid

        Label {
            text: "DEVELOPER"
            font: Theme.caption
            color: Theme.accent
        }
        Label {
            objectName: "pageTitle"
            width: parent.width
            text: page.title
            font: Theme.title
            color: Theme.text
            elide: Text.ElideRight
        }
        Label {
            width: parent.width
            text: page.subtitle
            font: Theme.caption
            color: Theme.textMuted
            wrapMode: Text.WordWrap
            visible: text.length > 0
        }
    }

    Item {
        id: body
        x: Theme.margin
        y: header.y + header.height + Theme.margin
        width: parent.width - 2 * Theme.margin
        height: parent.height - y - Theme.margin
    }
}
