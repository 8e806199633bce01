import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// Scene 1: the menu's screens, loaded beside the managers.
UIManager {
    id: ui
    anchors.fill: parent
    topBarDisplay: topBar
    homeScreen: home

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: home
        objectName: "homeScreen"
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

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

        BuildInfo {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            anchors.horizontalCenter: parent.horizontalCenter
            width: version.implicitWidth
            height: version.implicitHeight
            buildInfoText: version

            Label {
                id: version
                objectName: "buildInfoText"
                font: Theme.caption
                color: Theme.textMuted
            }
        }
    }

    TopBarView {
        id: topBar
    }
}
