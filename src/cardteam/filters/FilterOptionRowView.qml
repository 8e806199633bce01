import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A row of up to four option buttons, sized by the options; the first doubles as a recent filter.
FilterOptionTuppleGroup {
    id: row
    width: 996
    height: Theme.touch
    paddingLeft: 0
    paddingRight: 0
    spacing: Theme.gap * 3
    buttons: [
        FilterButtonData {
            btn: firstButton; btnText: firstButton.label; textAutoScroller: firstButton.marquee
            removeFilterButton: firstButton.remove
        },
        FilterButtonData { btn: secondButton; btnText: secondButton.label; textAutoScroller: secondButton.marquee },
        FilterButtonData { btn: thirdButton; btnText: thirdButton.label; textAutoScroller: thirdButton.marquee },
        FilterButtonData { btn: fourthButton; btnText: fourthButton.label; textAutoScroller: fourthButton.marquee }
    ]

    component OptionButton: Button {
        id: option
        property bool selected: false
        property alias label: text
        property alias marquee: marquee
        property alias remove: removeButton
        height: row.height
        visible: false
        Accessible.name: text.text

        RoundedRect {
            anchors.fill: parent
            radius: height / 2
            color: option.selected ? Theme.accent : option.pressed ? Theme.surfacePressed : Theme.surfaceRaised
            border.width: 2
            border.color: option.selected ? Theme.accent : Theme.divider
        }
        NimbButtonHandler {
            buttonTag: option.objectName
            androidHaptic: 0
        }
        // The name's window, centred in the room the remove button leaves; a chosen name too long for it glides.
        Item {
            readonly property real room: (removeButton.visible ? removeButton.x : option.width) - Theme.gap * 4
            x: Theme.gap * 2 + Math.max(0, (room - width) / 2)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(text.implicitWidth, room)
            height: text.implicitHeight
            clip: true

            Label {
                id: text
                font: Theme.body
                color: option.selected ? Theme.onAccent : Theme.text

                TextAutoScroller { id: marquee }
            }
        }
        Button {
            id: removeButton
            objectName: option.objectName + "Remove"
            Accessible.name: "Remove"
            visible: false
            anchors.right: parent.right
            width: row.height
            height: row.height
            Label {
                anchors.centerIn: parent
                text: "×"
                font: Theme.title
                color: Theme.textMuted
            }
            NimbButtonHandler {
                buttonTag: removeButton.objectName
                androidHaptic: 0
            }
        }
    }

    // Side by side, the row's spacing apart; the row sizes the buttons by the same spacing.
    OptionButton {
        id: firstButton
        objectName: "filterOption1"
        width: row.width // a recent filter takes the row; options are sized by the code
    }
    OptionButton {
        id: secondButton
        objectName: "filterOption2"
        x: firstButton.x + firstButton.width + Theme.gap * 3
    }
    OptionButton {
        id: thirdButton
        objectName: "filterOption3"
        x: secondButton.x + secondButton.width + Theme.gap * 3
    }
    OptionButton {
        id: fourthButton
        objectName: "filterOption4"
        x: thirdButton.x + thirdButton.width + Theme.gap * 3
    }
}
