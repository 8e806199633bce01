import QtQuick
import Trelm.Engine
import Trelm.Ui

// A round button that shows one icon of the family; its name is read aloud.
Button {
    id: button
    property alias icon: picture.source
    property alias handler: handler
    property alias picture: picture

    width: Theme.touch
    height: Theme.touch

    RoundedRect {
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: width
        radius: width / 2
        color: button.pressed ? Theme.surfacePressed : "transparent"
    }
    Picture {
        id: picture
        anchors.centerIn: parent
        width: parent.width * 0.46
        height: width
        tint: button.interactable ? Theme.text : Theme.textDisabled
    }
    NimbButtonHandler {
        id: handler
        buttonTag: button.objectName
        androidHaptic: 0
    }
}
