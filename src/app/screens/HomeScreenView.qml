import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// The home page: the three tiles stacked, and the sign-in button below them while nobody is signed in. On a short
// window the tiles scroll above the button and the version line rather than run under them, and fade out at the
// edge while more of them lies below.
HomeScreen {
    id: home
    objectName: "homeScreen"
    korbitBtn: korbit
    manageFranchiseBtn: franchise
    getLatestBtn: news
    loginBtn: login
    personaSelectionBtn: persona
    personaNameText: personaName
    personaIcon: platformIcon
    tiles: [korbit, franchise, news]

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: Math.max(home.bottomPadding + Theme.gap, version.height + 2 * Theme.gap)
        contentHeight: menu.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: menu
            y: Theme.margin
            x: Theme.margin
            width: scroller.width - 2 * Theme.margin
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
                    IgnoreLocalization {}
                }
                Label {
                    width: parent.width
                    key: "L_HOME_TAGLINE"
                    font: Theme.body
                    color: Theme.textMuted
                }
                Item {
                    width: 1
                    height: Theme.gap
                    visible: persona.visible
                }
                // Whom the player plays as, and the way to another of the account's players.
                Button {
                    id: persona
                    objectName: "homePersonaButton"
                    visible: false
                    width: parent.width
                    height: Theme.touch + 2 * Theme.gap
                    Accessible.name: personaName.text + ", " + switchLabel.text

                    RoundedRect {
                        anchors.fill: parent
                        radius: height / 2
                        color: persona.pressed ? Theme.surfacePressed : Theme.surfaceRaised
                        border.width: 2
                        border.color: Theme.outline
                    }
                    Picture {
                        id: platformIcon
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        width: 72
                        height: width
                        tint: Theme.text
                    }
                    Label {
                        id: personaName
                        objectName: "homePersonaName"
                        anchors.left: platformIcon.right
                        anchors.leftMargin: Theme.gap * 2
                        anchors.right: switchLabel.left
                        anchors.rightMargin: Theme.gap * 2
                        anchors.verticalCenter: parent.verticalCenter
                        font: Theme.bodyStrong
                        color: Theme.text
                        IgnoreLocalization {}
                    }
                    Label {
                        id: switchLabel
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        key: "L_SWITCH_PERSONA_CTA"
                        font: Theme.bodyStrong
                        color: Theme.accent
                    }
                    NimbButtonHandler {
                        buttonTag: persona.objectName
                        androidHaptic: 0
                    }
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
    }

    EdgeFade {
        objectName: "homeMoreBelow"
        flickable: scroller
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

        ToastClearance {}
    }

    BuildInfo {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: version.implicitWidth
        height: version.implicitHeight
        buildInfoText: version

        ToastClearance {}
        Label {
            id: version
            objectName: "buildInfoText"
            font: Theme.caption
            color: Theme.textMuted
            IgnoreLocalization {}
        }
    }
}
