import QtQuick
import Trelm.Engine

// A rating: its name and value over a bar; compared, a second value and bar on the other side.
Item {
    id: row
    required property var modelData
    readonly property bool isCompared: modelData.value2 !== undefined
    readonly property bool hasBars: modelData.fill !== undefined

    width: parent ? parent.width : 0
    // The bar sits just under its name, and the room below it parts the row from the next.
    height: hasBars ? name.height + Theme.gap * 3 + Theme.grid : Theme.touch * 0.75

    Label {
        objectName: "attributeValue"
        anchors.left: parent.left
        y: 0
        text: row.modelData.value
        font: Theme.figures
        color: Theme.text
    }
    Label {
        id: name
        objectName: "attributeName"
        anchors.horizontalCenter: row.isCompared ? parent.horizontalCenter : undefined
        x: row.isCompared ? 0 : 120
        width: row.isCompared ? parent.width * 0.5 : parent.width - 120
        horizontalAlignment: row.isCompared ? Text.AlignHCenter : Text.AlignLeft
        text: row.modelData.name
        elide: Text.ElideRight
        font: Theme.body
        color: Theme.textMuted
    }
    Label {
        objectName: "attributeValue2"
        visible: row.isCompared
        anchors.right: parent.right
        text: row.isCompared ? row.modelData.value2 : ""
        font: Theme.figures
        color: Theme.text
    }
    // Bars: one under the whole row, or one a side growing from the middle.
    Item {
        visible: row.hasBars
        y: name.height + Theme.gap
        width: parent.width
        height: Theme.grid
        RoundedRect {
            x: row.isCompared ? 0 : 120
            width: row.isCompared ? parent.width / 2 - Theme.grid : parent.width - 120
            height: parent.height
            radius: height / 2
            color: Theme.divider
            RoundedRect {
                anchors.right: row.isCompared ? parent.right : undefined
                width: parent.width * (row.modelData.fill || 0)
                height: parent.height
                radius: height / 2
                color: row.modelData.color !== undefined ? row.modelData.color : Theme.accent
            }
        }
        RoundedRect {
            visible: row.isCompared
            x: parent.width / 2 + Theme.grid
            width: parent.width / 2 - Theme.grid
            height: parent.height
            radius: height / 2
            color: Theme.divider
            RoundedRect {
                width: parent.width * (row.modelData.fill2 || 0)
                height: parent.height
                radius: height / 2
                color: Theme.gold
            }
        }
    }
}
