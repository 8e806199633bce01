import QtQuick
import Trelm.Engine
import Trelm.Ui

// The gesture tracker over a screen with a wide button, and two controls whose presses are no gestures: a pager
// narrower than the screen and a bar along the bottom.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    GestureManager {
        objectName: "gestures"
        globalDetection: true
    }
    Button {
        objectName: "wideButton"
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.touch * 2
        Accessible.name: "Wide"

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: parent.pressed ? Theme.accentPressed : Theme.accent
        }
    }
    SnapPager {
        id: pager
        objectName: "pager"
        x: Theme.margin
        y: Theme.margin * 2 + Theme.touch * 2
        width: parent.width / 2
        height: Theme.touch * 2
        contentWidth: pages.width
        contentHeight: height
        clip: true

        Row {
            id: pages

            Repeater {
                model: 3

                Rectangle {
                    required property int index
                    width: pager.width
                    height: pager.height
                    color: index % 2 ? Theme.surfaceRaised : Theme.surface
                }
            }
        }
        IgnoreGesture {}
    }
    Rectangle {
        objectName: "volume"
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.touch
        radius: height / 2
        color: Theme.surfaceRaised

        IgnoreGesture {}
    }
}
