import QtQuick
import QtQml as Qml
import Trelm.Engine
import Trelm.Ui
import Trelm.UiTests

// A row with a button of its own at its end, which counts its taps and is felt as an ordinary tap.
TextRow {
    id: row
    width: 996
    height: 144
    title: text
    property int buttonTaps: 0

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
    }
    Label {
        id: text
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        width: parent.width / 2
        font: Theme.body
        color: Theme.text
    }
    Button {
        objectName: "rowButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touch * 2
        height: Theme.touch
        onClicked: ++row.buttonTaps

        NimbButtonHandler {
            Qml.Component.onCompleted: SetBasicHaptic()
        }
    }
}
