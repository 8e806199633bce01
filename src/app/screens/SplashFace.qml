import QtQuick
import Trelm.Engine

// The splash as it looks: the league's mark, the name and a bar filled to `progress`. The app's first frame shows it
// alone, before the splash itself is made.
Item {
    id: face

    /// 0 to 1.
    property real progress: 0

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.touch
        spacing: Theme.gap * 3

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 360
            source: "teams/league.svg"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "TRELM"
            font: Theme.display
            color: Theme.text
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            key: "L_HOME_TAGLINE"
            font: Theme.body
            color: Theme.textMuted
        }
    }

    Item {
        objectName: "splashProgress"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.touch * 2
        width: parent.width - 4 * Theme.margin
        height: Theme.grid

        RoundedRect {
            anchors.fill: parent
            radius: height / 2
            color: Theme.divider
        }
        RoundedRect {
            width: parent.width * Math.max(0, Math.min(1, face.progress))
            height: parent.height
            radius: height / 2
            color: Theme.accent
        }
    }
}
