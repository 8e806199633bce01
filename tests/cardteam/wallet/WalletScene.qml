import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The app bar carrying the wallet, as the menu has it.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    TopBarView {
        width: parent.width

        WalletDisplayView {
            objectName: "wallet"
        }
    }
}
