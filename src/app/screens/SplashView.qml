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

    SplashFace {
        anchors.fill: parent
        progress: splash.progressBar
    }
}
