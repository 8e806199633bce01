import QtQuick
import Trelm.Engine

// A legend over a sets screen: a title and one line a mark, the mark drawn as the screen draws it (an icon on a
// coloured disc, a text badge or the progress bar) beside what it means.
RoundedRect {
    id: panel
    /// One entry a line: `key` (the meaning), and `icon` with `disc`, `tint` and `ring`, or `badge`, or `bar`.
    required property var rows
    /// The room the screen leaves it; a longer legend scrolls.
    property real maxHeight: Infinity

    width: Math.min(parent.width - 2 * Theme.margin, 900)
    height: Math.min(column.height + 2 * Theme.margin, maxHeight)
    radius: Theme.radius
    color: Theme.surfaceRaised
    border.width: 2
    border.color: Theme.divider

    // The panel takes its own taps, so that nothing under it is pressed through it.
    MouseArea {
        anchors.fill: parent
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentHeight: column.height
        interactive: contentHeight > height
        clip: true

        Column {
            id: column
            width: panel.width - 2 * Theme.margin
            spacing: Theme.gap * 2

            Label {
                key: "L_legend_title"
                font: Theme.bodyStrong
                color: Theme.text
            }
            Repeater {
                model: panel.rows
                delegate: Row {
                    id: line
                    required property var modelData
                    width: column.width
                    spacing: Theme.gap * 2

                    Item {
                        id: mark
                        width: line.modelData.icon ? 72 : 240
                        height: Math.max(72, meaning.height)
                        RoundedRect {
                            visible: !!line.modelData.icon
                            anchors.verticalCenter: parent.verticalCenter
                            width: 72
                            height: width
                            radius: width / 2
                            color: line.modelData.disc || "transparent"
                            border.width: line.modelData.ring ? 3 : 0
                            border.color: Theme.divider
                            Picture {
                                anchors.centerIn: parent
                                width: parent.width * 0.5
                                height: width
                                source: line.modelData.icon || ""
                                tint: line.modelData.tint || Theme.text
                            }
                        }
                        RoundedRect {
                            visible: !!line.modelData.badge
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(parent.width, badge.implicitWidth + Theme.gap * 2)
                            height: badge.implicitHeight + Theme.gap
                            radius: height / 2
                            color: Theme.surface
                            border.width: 1
                            border.color: Theme.divider
                            Label {
                                id: badge
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, mark.width - Theme.gap * 2)
                                elide: Text.ElideRight
                                key: line.modelData.badge || ""
                                font.family: Theme.caption.family
                                font.pixelSize: 24
                                color: Theme.textMuted
                            }
                        }
                        RoundedRect {
                            visible: !!line.modelData.bar
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: Theme.gap
                            radius: height / 2
                            color: line.modelData.bar || "transparent"
                        }
                    }
                    Label {
                        id: meaning
                        anchors.verticalCenter: parent.verticalCenter
                        width: line.width - mark.width - line.spacing
                        wrapMode: Text.WordWrap
                        key: line.modelData.key
                        font: Theme.caption
                        color: Theme.text
                    }
                }
            }
        }
    }
}
