import QtQuick
import Trelm.App
import Trelm.Ui
import Trelm.CardTeam

// The card sets with the reward screen over them, shown by the test's navigation, and popups and toasts above. The
// sets may be given less than the whole width.
Item {
    id: scene
    property real setsWidth: width

    SetsLoaderView {
        objectName: "sets"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: scene.setsWidth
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
