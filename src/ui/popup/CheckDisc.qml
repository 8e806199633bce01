import QtQuick
import Trelm.Engine

// A tick in a filled disc: the mark of the chosen option.
RoundedRect {
    width: Theme.touch * 0.45
    height: width
    radius: width / 2
    color: Theme.accent

    RoundedRect {
        x: parent.width * 0.22
        y: parent.height * 0.5
        width: parent.width * 0.28
        height: parent.width * 0.1
        radius: height / 2
        rotation: 45
        transformOrigin: Item.Right
        color: Theme.onAccent
    }
    RoundedRect {
        x: parent.width * 0.42
        y: parent.height * 0.5
        width: parent.width * 0.42
        height: parent.width * 0.1
        radius: height / 2
        rotation: -50
        transformOrigin: Item.Left
        color: Theme.onAccent
    }
}
