import QtQuick
import Trelm.Engine
import Trelm.App

// The first screen: the league's mark, the name and a bar that fills as the start-up goes on.
SplashScreen {
    id: splash
    objectName: "splash"
    anchors.fill: parent

    // Takes every tap meant for the menu that loads beneath it.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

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
            width: parent.width * Math.max(0, Math.min(1, splash.progressBar))
            height: parent.height
            radius: height / 2
            color: Theme.accent
        }
    }
}
