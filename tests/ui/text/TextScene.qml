import QtQuick
import Trelm.Engine
import Trelm.Ui

// Marquees, one on a button's label, a text to copy, a pill that keeps a label's width and a dot on a right-aligned text.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        objectName: "marqueeWindow"
        x: Theme.margin
        y: Theme.margin
        width: 400
        height: Theme.touch
        clip: true

        Label {
            objectName: "longName"
            anchors.verticalCenter: parent.verticalCenter
            text: "Bartholomew Featherstonehaugh-Lindqvist"
            font: Theme.body
            color: Theme.text

            TextAutoScroller { objectName: "marquee" }
        }
    }
    Button {
        objectName: "postButton"
        x: Theme.margin
        y: 120
        width: 300
        height: Theme.touch
        clip: true
        property int taps: 0
        onClicked: ++taps

        Label {
            objectName: "postLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: "Post to the Eastwater Harbour transfer list"
            font: Theme.body
            color: Theme.text

            TextAutoScroller { objectName: "postMarquee" }
        }
    }
    Item {
        x: Theme.margin + 340
        y: 120
        width: 300
        height: Theme.touch
        clip: true

        Label {
            objectName: "heldLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: "Gideon Ashcombe-Wrenfield, left wing"
            font: Theme.body
            color: Theme.text

            TextAutoScroller { selectToScroll: false }
        }
    }
    Label {
        objectName: "gamertag"
        x: Theme.margin
        y: 240
        text: "QuietHarbor_88"
        font: Theme.body
        color: Theme.text

        LongPressCopy {}
    }
    Rectangle {
        objectName: "pill"
        x: Theme.margin
        y: 420
        height: Theme.touch * 0.6
        radius: height / 2
        color: Theme.surfaceRaised

        SetWidthFromText { targetText: pillText }

        Label {
            id: pillText
            objectName: "pillText"
            anchors.centerIn: parent
            text: "Rookie"
            font: Theme.caption
            color: Theme.text
        }
    }
    Label {
        id: score
        objectName: "score"
        x: 0
        y: 600
        width: parent.width - Theme.margin
        horizontalAlignment: Text.AlignRight
        text: "1,250"
        font: Theme.figuresLarge
        color: Theme.text
    }
    Rectangle {
        objectName: "dot"
        width: 12
        height: 12
        color: Theme.accent

        MiddlePositionOfText { text: score }
    }
    ToastLayer {
        objectName: "toasts"
        anchors.fill: parent
    }
}
