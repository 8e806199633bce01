import QtQuick
import Trelm.App
import Trelm.CardTeam

// The packs screen with the reward screen over it, shown by the test's navigation, and the popups above both.
Item {
    PacksLoaderView {
        objectName: "packs"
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
}
