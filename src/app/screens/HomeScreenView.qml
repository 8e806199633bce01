import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// The home page: the three tiles stacked, and the sign-in button below them while nobody is signed in.
HomeScreen {
    id: home
    objectName: "homeScreen"
    korbitBtn: korbit
    manageFranchiseBtn: franchise
    getLatestBtn: news
    loginBtn: login
    tiles: [korbit, franchise, news]

    Column {
        id: menu
        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap * 3

        Column {
            width: parent.width
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: Theme.gap
            Label {
                objectName: "wordmark"
                text: "TRELM"
                font: Theme.display
                color: Theme.text
            }
            Label {
                width: parent.width
                key: "L_HOME_TAGLINE"
                font: Theme.body
                color: Theme.textMuted
            }
        }
        HomeTile {
            id: korbit
            objectName: "korbitTile"
            title: "L_HOME_CARDTEAM"
            subtitle: "L_HOME_CARDTEAM_DESC"
            band: Theme.gold
        }
        HomeTile {
            id: franchise
            objectName: "franchiseTile"
            title: "L_HOME_FRANCHISE"
            subtitle: "L_HOME_FRANCHISE_DESC"
            band: Theme.accent
        }
        HomeTile {
            id: news
            objectName: "newsTile"
            title: "L_HOME_NEWS"
            subtitle: "L_HOME_NEWS_DESC"
            band: Theme.success
        }
    }

    PopupButton {
        id: login
        objectName: "loginButton"
        visible: false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: home.bottomPadding - Theme.touch
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        label.key: "L_SIGN_IN_CTA"
    }

    BuildInfo {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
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
