import QtQuick
import Trelm.Engine

// The edge of a scrolling area fading into the ground under it, shown while more of the content lies past that
// edge: the hint that the area scrolls.
Rectangle {
    id: fade
    required property Flickable flickable
    // Qt.LeftEdge, Qt.RightEdge or Qt.BottomEdge.
    property int edge: Qt.BottomEdge
    property color ground: Theme.background
    readonly property bool horizontal: edge !== Qt.BottomEdge
    readonly property real hidden: edge === Qt.LeftEdge
        ? flickable.contentX
        : edge === Qt.RightEdge ? flickable.contentWidth - flickable.contentX - flickable.width
                                : flickable.contentHeight - flickable.contentY - flickable.height

    x: flickable.x + (edge === Qt.RightEdge ? flickable.width - width : 0)
    y: flickable.y + (edge === Qt.BottomEdge ? flickable.height - height : 0)
    width: horizontal ? Theme.touch : flickable.width
    height: horizontal ? flickable.height : Theme.touch
    visible: hidden > Theme.grid
    gradient: Gradient {
        orientation: fade.horizontal ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { position: 0; color: fade.edge === Qt.LeftEdge ? fade.ground : fade.clear }
        GradientStop { position: 1; color: fade.edge === Qt.LeftEdge ? fade.clear : fade.ground }
    }
    readonly property color clear: Qt.rgba(ground.r, ground.g, ground.b, 0)
}
