import QtQuick
import Trelm.Dev

// One persona of the test sign-in's list.
DevButton {
    width: parent ? parent.width : 600
    text: ""
}
