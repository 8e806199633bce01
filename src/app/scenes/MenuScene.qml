import QtQuick
import Trelm.Engine
import Trelm.App

// Scene 1: the menu's screens, loaded beside the managers.
UIManager {
    id: ui
    anchors.fill: parent
    homeScreen: home

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: home
        objectName: "homeScreen"
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label {
                objectName: "wordmark"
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
    }
}
