import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.App

// The player's page: the persona on a card, then the list of links, the data-sharing switch and the sign-out.
ProfileScreen {
    id: profile
    objectName: "profileScreen"
    anchors.fill: parent
    exitButton: exit
    personaSelectionButton: changePersona
    latestNewsButton: newsRow
    kivoHelpButton: helpRow
    aboutButton: aboutRow
    userAgreementButton: agreementRow
    appearanceButton: appearanceRow
    privacyPolicyButton: privacyRow
    rateTheAppButton: rateRow
    logOutButton: logOutRow
    dataSharingButton: sharingRow
    appearanceNewTag: newTag
    personaImage: icon
    personaNameText: platform
    userNameText: persona

    Item {
        anchors.fill: parent
        transform: Translate { x: profile.slide }

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }

        Flickable {
            anchors.fill: parent
            contentHeight: page.height + 2 * Theme.margin
            clip: true

            Column {
                id: page
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap * 2

                Item {
                    width: parent.width
                    height: Theme.touch
                    IconButton {
                        id: exit
                        objectName: "profileBackButton"
                        Accessible.name: "Back"
                        icon: "icons/back.svg"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        anchors.centerIn: parent
                        key: "L_PROFILE_TITLE"
                        font: Theme.title
                        color: Theme.text
                    }
                }

                RoundedRect {
                    width: parent.width
                    height: 300
                    radius: Theme.radius
                    color: Theme.surfaceRaised

                    Picture {
                        id: icon
                        x: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        width: 144
                        height: 144
                        tint: Theme.text
                    }
                    Column {
                        anchors.left: icon.right
                        anchors.leftMargin: Theme.margin
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.gap
                        Label {
                            id: persona
                            objectName: "profilePersonaName"
                            width: parent.width
                            font: Theme.title
                            color: Theme.text
                        }
                        Label {
                            id: platform
                            objectName: "profilePlatform"
                            width: parent.width
                            font: Theme.body
                            color: Theme.textMuted
                        }
                        PopupButton {
                            id: changePersona
                            objectName: "changePersonaButton"
                            isPrimary: false
                            height: Theme.touch * 0.8
                            label.key: "L_SWITCH_PERSONA_CTA"
                        }
                    }
                }

                Column {
                    width: parent.width
                    ProfileRow {
                        id: appearanceRow
                        objectName: "appearanceButton"
                        label: "L_APPEARANCE"
                        RoundedRect {
                            id: newTag
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.margin
                            anchors.verticalCenter: parent.verticalCenter
                            width: newLabel.implicitWidth + 2 * Theme.gap
                            height: newLabel.implicitHeight + Theme.gap
                            radius: height / 2
                            color: Theme.accent
                            Label {
                                id: newLabel
                                anchors.centerIn: parent
                                key: "L_NEW"
                                font: Theme.caption
                                color: Theme.onAccent
                            }
                        }
                    }
                    ProfileRow {
                        id: sharingRow
                        objectName: "dataSharingButton"
                        label: "L_DATA_SHARING"
                        valueKey: profile.isSharingData ? "L_On" : "L_Off"
                    }
                    ProfileRow { id: aboutRow; objectName: "aboutButton"; label: "L_about" }
                    ProfileRow { id: newsRow; objectName: "latestNewsButton"; label: "L_LATEST_NEWS" }
                    ProfileRow { id: helpRow; objectName: "helpButton"; label: "L_HELP" }
                    ProfileRow { id: agreementRow; objectName: "userAgreementButton"; label: "L_USER_AGREEMENT" }
                    ProfileRow { id: privacyRow; objectName: "privacyPolicyButton"; label: "L_PRIVACY_POLICY" }
                    ProfileRow { id: rateRow; objectName: "rateTheAppButton"; label: "L_RATE_APP" }
                    ProfileRow { id: logOutRow; objectName: "logOutButton"; label: "L_Logout_CTA"; isDanger: true }
                }
            }
        }
    }
}
