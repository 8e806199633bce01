import QtQuick
import Trelm.Engine
import Trelm.Ui

// A list or grid that fills its parent, with a go-to-top button that shows once the list is scrolled down.
DynamicScroll {
    id: list
    scrollRect: scroll
    content: body
    viewPort: scroll
    goToTopButton: goToTop

    ScrollView {
        id: scroll
        objectName: list.objectName + "Scroll"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: body.height

        Item {
            id: body
            width: scroll.width
        }
    }

    Button {
        id: goToTop
        objectName: list.objectName + "GoToTop"
        Accessible.name: "Back to top"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: Theme.touch
        height: Theme.touch
        visible: false
        onClicked: list.GoToTop()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: goToTop.pressed ? Theme.accentPressed : Theme.accent
        }
        // An upward chevron.
        Rectangle {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: Theme.gap / 2
            width: Theme.touch * 0.3
            height: width
            rotation: 45
            color: "transparent"
            border.width: Theme.gap / 2
            border.color: Theme.onAccent
            clip: true
        }
    }
}
