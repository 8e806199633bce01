import QtQuick
import Trelm.Gateway
import Trelm.App

// Scene 0 of the app: the gateway's managers, the splash, then the shell's managers, whose popups and overlay draw
// above the splash.
Item {
    anchors.fill: parent

    NetworkManager {}
    AuthNetworkManager {}
    PyreManager {}

    SplashView {}

    StartUpScene {}
}
