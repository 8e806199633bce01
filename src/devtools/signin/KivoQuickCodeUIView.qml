import QtQuick
import Trelm.Engine
import Trelm.Dev

DevPage {
    title: "Test sign-in"
    subtitle: "Browser sign-in, persona, persona code and token, then the gateway session, over https."

    TestNetworkManager {}

    KivoQuickCodeUI {
        id: screen
        loginLogoutButton: loginLogout
        changePersonaButton: changePersona
        newsButton: news
        newsAndDevBlogsButton: devBlogs
        kivoCustomerCareButton: customerCare
        customerServiceButton: customerService
        userAgreementButton: userAgreement
        privacyAndCookiePolicyButton: privacy
        personaListParent: personas
        personaButtonTemplate: ":/Trelm/Dev/signin/PersonaButton.qml"
    }

    Column {
        width: parent.width
        spacing: Theme.gap

        RoundedRect {
            width: statusText.implicitWidth + 2 * Theme.margin
            height: Theme.touch * 0.7
            radius: height / 2
            color: screen.status === "LOGIN_SUCCESS" ? Theme.success
                 : screen.status === "LOGIN_FAILED" ? Theme.danger : Theme.surfaceRaised

            Label {
                id: statusText
                objectName: "signInState"
                anchors.centerIn: parent
                text: screen.status
                font: Theme.bodyStrong
                color: screen.status === "LOGIN_SUCCESS" || screen.status === "LOGIN_FAILED" ? Theme.onAccent
                                                                                               : Theme.text
            }
        }

        DevButton {
            id: loginLogout
            objectName: "loginLogoutButton"
            primary: true
            text: "Login"
        }
        DevButton {
            id: changePersona
            objectName: "changePersonaButton"
            text: "Change persona"
        }

        Label {
            visible: personas.visible
            text: "Choose a persona"
            font: Theme.caption
            color: Theme.textMuted
        }
        Column {
            id: personas
            objectName: "personaList"
            width: parent.width
            spacing: Theme.grid
        }

        Item {
            width: 1
            height: Theme.gap
        }
        Label {
            text: "PUBLISHER PAGES"
            font: Theme.caption
            color: Theme.textMuted
        }
        Grid {
            width: parent.width
            columns: 2
            spacing: Theme.grid

            DevButton {
                id: news
                objectName: "newsButton"
                width: (parent.width - Theme.grid) / 2
                text: "News"
            }

            DevButton {
                id: devBlogs
                objectName: "newsAndDevBlogsButton"
                width: (parent.width - Theme.grid) / 2
                text: "News and dev blogs"
            }

            DevButton {
                id: customerCare
                objectName: "kivoCustomerCareButton"
                width: (parent.width - Theme.grid) / 2
                text: "Customer care"
            }

            DevButton {
                id: customerService
                objectName: "customerServiceButton"
                width: (parent.width - Theme.grid) / 2
                text: "Customer service"
            }

            DevButton {
                id: userAgreement
                objectName: "userAgreementButton"
                width: (parent.width - Theme.grid) / 2
                text: "User agreement"
            }

            DevButton {
                id: privacy
                objectName: "privacyAndCookiePolicyButton"
                width: (parent.width - Theme.grid) / 2
                text: "Privacy and cookies"
            }
        }
    }
}
