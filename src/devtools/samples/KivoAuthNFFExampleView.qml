import QtQuick
import Trelm.Engine
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "The app's sign-in sample, then a browser sign-in offered by the sample's own operations."

    KivoAuthNFFExample {
        id: sample
    }
    KivoAuthDummyUI {
        kivoAuth: sample
        loginLogoutButton: loginLogout
        processButton: process
    }
    Column {
        width: parent.width
        spacing: Theme.gap

        SamplePanel {
            width: parent.width
            sample: sample
        }
        DevButton {
            id: loginLogout
            objectName: "loginLogoutButton"
            text: "Login"
        }
        DevButton {
            id: process
            objectName: "processButton"
            text: "Process code"
        }
    }
}
