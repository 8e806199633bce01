import QtQuick
import Trelm.Engine
import Trelm.Ui

// A track with a thumb to slide all the way across to confirm; let go short of the end and it springs back. Only
// the thumb is taken: a press on the bare track does nothing. Disabled at its end it reads as done; disabled at its
// start, as not on offer.
CustomSlider {
    id: slider
    property alias label: hint.text
    property alias key: hint.key

    height: Theme.touch
    thumbWidth: height
    Accessible.name: hint.text

    RoundedRect {
        anchors.fill: parent
        radius: height / 2
        color: !slider.enabled && slider.position >= 1 ? Theme.success : Theme.surface
        border.width: 2
        border.color: Theme.divider
    }
    Label {
        id: hint
        anchors.centerIn: parent
        font: Theme.bodyStrong
        color: Theme.textMuted
        opacity: 1 - slider.position
    }
    RoundedRect {
        id: thumb
        objectName: slider.objectName + "Thumb"
        x: slider.position * (slider.width - width)
        width: slider.height
        height: slider.height
        radius: height / 2
        color: slider.pressed ? Theme.accentPressed : Theme.accent
        opacity: slider.enabled || slider.position >= 1 ? 1 : 0.35

        Repeater {
            model: [45, -45]

            RoundedRect {
                required property real modelData
                // By id: a delegate loses its parent before it goes.
                x: thumb.width * 0.42
                y: thumb.height / 2 - height / 2 + (modelData > 0 ? -1 : 1) * width * 0.25
                width: thumb.width * 0.22
                height: Theme.grid / 2
                radius: height / 2
                rotation: modelData
                color: Theme.onAccent
            }
        }
    }
    // The slide is the slider's own, never a swipe of the screen.
    IgnoreGesture {}
}
