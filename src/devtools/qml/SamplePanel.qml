import QtQuick
import Trelm.Engine

// What an SDK sample shows while it runs: where its state machine is, and its latest lines.
Column {
    id: panel
    required property var sample
    spacing: Theme.gap

    RoundedRect {
        width: stateText.implicitWidth + 2 * Theme.margin
        height: Theme.touch * 0.7
        radius: height / 2
        color: panel.sample.stateName === "ERROR" ? Theme.danger
             : panel.sample.stateName === "DONE" ? Theme.success : Theme.surfaceRaised

        Label {
            id: stateText
            objectName: "sampleState"
            anchors.centerIn: parent
            text: panel.sample.stateName
            font: Theme.bodyStrong
            color: panel.sample.stateName === "ERROR" || panel.sample.stateName === "DONE" ? Theme.onAccent
                                                                                            : Theme.text
        }
    }

    RoundedRect {
        width: panel.width
        height: log.height + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.surface

        Column {
            id: log
            x: Theme.gap * 2
            y: Theme.gap
            width: parent.width - 4 * Theme.gap
            spacing: Theme.grid

            Label {
                visible: panel.sample.lines.length === 0
                text: "Starting…"
                font: Theme.caption
                color: Theme.textMuted
            }
            Repeater {
                model: panel.sample.lines
                Label {
                    required property string modelData
                    width: log.width
                    text: modelData
                    font: Theme.caption
                    color: Theme.text
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }
    }
}
