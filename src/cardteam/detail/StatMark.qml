import QtQuick
import Trelm.Engine

// How a value stands against the one it is set beside: up, down or equal.
Picture {
    required property string mark

    objectName: mark === "" ? "" : "mark-" + mark
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: 44
    height: 44
    source: mark === "up" ? "icons/arrow-up.svg" : mark === "down" ? "icons/arrow-down.svg" : "icons/equal.svg"
    tint: mark === "up" ? Theme.success : mark === "down" ? Theme.danger : Theme.textMuted
}
