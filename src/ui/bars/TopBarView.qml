import QtQuick
import Trelm.Engine
import Trelm.Ui

// The app bar: back, the title or the logo, help and profile, and the wallet beneath.
TopBarDisplay {
    id: bar
    width: parent ? parent.width : 1080
    // The wallet's band only while it holds a balance: signed out, or for a persona with no card team, the bar is
    // one row.
    height: Theme.touch + (wallet.shown ? Theme.touch + Theme.gap : 0)
    coinText: coins.figure
    pointsText: points.figure
    trainingText: training.figure
    titleText: title
    homeLogo: logo
    backButton: back.handler
    backButtonIcon: back.picture
    profileButton: profile.handler
    franchiseHelpButton: help.handler

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.divider
    }

    IconButton {
        id: back
        objectName: "backButton"
        x: Theme.margin - Theme.gap
        y: 0
        icon: "icons/back.svg"
        Accessible.name: "Back"
    }
    Label {
        id: title
        objectName: "titleText"
        anchors.verticalCenter: back.verticalCenter
        anchors.left: back.visible ? back.right : parent.left
        anchors.leftMargin: back.visible ? 0 : Theme.margin
        anchors.right: help.visible ? help.left : profile.left
        visible: false
        font: Theme.title
        color: Theme.text
    }
    Row {
        id: logo
        objectName: "homeLogo"
        anchors.verticalCenter: back.verticalCenter
        anchors.left: back.visible ? back.right : parent.left
        anchors.leftMargin: back.visible ? 0 : Theme.margin
        spacing: Theme.grid

        RoundedRect {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.gap * 2
            height: width
            radius: Theme.grid
            rotation: 45
            color: Theme.accent
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: "trelm"
            font: Theme.title
            color: Theme.text
        }
    }
    IconButton {
        id: help
        objectName: "franchiseHelpButton"
        // On the profile's edge when the profile is not shown.
        anchors.right: profile.visible ? profile.left : profile.right
        anchors.verticalCenter: back.verticalCenter
        icon: "icons/help.svg"
        visible: false
        Accessible.name: "Help"
    }
    IconButton {
        id: profile
        objectName: "profileButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin - Theme.gap
        anchors.verticalCenter: back.verticalCenter
        icon: "icons/profile.svg"
        Accessible.name: "Profile"
    }

    Row {
        id: wallet
        objectName: "walletBand"
        // From the figures, not the chips' visibility, which follows the bar's own.
        readonly property bool shown: coins.figure.text !== "" || points.figure.text !== "" || training.figure.text !== ""
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.touch + (Theme.touch - height) / 2
        spacing: Theme.grid

        WalletChip { id: coins; objectName: "coinText"; icon: "icons/coin.svg"; tint: Theme.gold }
        WalletChip { id: points; objectName: "pointsText"; icon: "icons/points.svg"; tint: Theme.accent }
        WalletChip { id: training; objectName: "trainingText"; icon: "icons/training.svg"; tint: Theme.success }
    }
}
