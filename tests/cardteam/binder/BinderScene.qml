import QtQuick
import Trelm.CardTeam

// The binder screen filling the window.
Item {
    BinderLoaderView {
        objectName: "binder"
        anchors.fill: parent
    }
}
