import QtQuick
import Trelm.Engine
import Trelm.Ui

// A list or grid that fills its parent, with a go-to-top button that shows once the list is scrolled down. The button
// has a band of its own at the foot, which the rows' view gives up while it shows, so that it covers no row's text.
DynamicScroll {
    id: list
    scrollRect: scroll
    content: body
    viewPort: scroll
    goToTopButton: goToTop

    ScrollView {
        id: scroll
        objectName: list.objectName + "Scroll"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: goToTop.visible ? goToTop.top : parent.bottom
        anchors.bottomMargin: goToTop.visible ? Theme.gap : 0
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
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: Theme.touch
        height: Theme.touch
        visible: false
        onClicked: list.GoToTop()

        NimbButtonHandler {
            buttonTag: goToTop.objectName
            androidHaptic: 0
        }

        RoundedRect {
            anchors.fill: parent
            radius: width / 2
            color: goToTop.pressed ? Theme.accentPressed : Theme.accent
        }
        // An upward chevron: two strokes meeting at the top.
        Repeater {
            model: [-45, 45]

            RoundedRect {
                required property real modelData
                x: goToTop.width / 2 - width / 2 + (modelData < 0 ? -1 : 1) * width * 0.32
                y: goToTop.height / 2 - height / 2
                width: goToTop.width * 0.3
                height: Theme.gap / 2
                radius: height / 2
                rotation: modelData
                color: Theme.onAccent
            }
        }
    }
}
