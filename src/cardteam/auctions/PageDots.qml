import QtQuick
import Trelm.Engine

// The dots under a paged view: one a page, the current one long and bright; a tap on a dot turns to its page.
Row {
    id: dots
    property int count: 0
    property int current: 0
    signal picked(int page)

    spacing: 0

    Repeater {
        model: dots.count

        // A full touch target around a small mark.
        Item {
            id: dot
            required property int index
            readonly property bool isCurrent: index === dots.current

            objectName: "pageDot"
            width: Theme.touch * 0.6
            height: Theme.touch
            Accessible.role: Accessible.Button
            Accessible.name: "Page " + (index + 1) + " of " + dots.count

            Rectangle {
                anchors.centerIn: parent
                width: dot.isCurrent ? Theme.gap * 3 : Theme.gap
                height: Theme.gap
                radius: height / 2
                color: dot.isCurrent ? Theme.accent : (tap.pressed ? Theme.textMuted : Theme.divider)
                Behavior on width { NumberAnimation { duration: 150 } }
            }
            TapHandler {
                id: tap
                onTapped: dots.picked(dot.index)
            }
        }
    }
}
