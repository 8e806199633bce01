import QtQuick
import Trelm.App
import Trelm.Ui
import Trelm.CardTeam

// The card sets with the reward screen over them, shown by the test's navigation, and popups and toasts above.
Item {
    SetsLoaderView {
        objectName: "sets"
        anchors.fill: parent
    }
    RewardScreenView {
        objectName: "reward"
        anchors.fill: parent
        visible: false
    }
    PopupManager {
        anchors.fill: parent
    }
    ToastLayer {
        anchors.fill: parent
    }
}
