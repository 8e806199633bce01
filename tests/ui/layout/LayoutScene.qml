import QtQuick
import Trelm.Engine
import Trelm.Ui

// The layout widgets side by side: a fitted badge, a progress ring, a slide to confirm and a sheet.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        objectName: "room"
        x: 40
        y: 40
        width: 1000
        height: 300

        Rectangle {
            width: 200
            height: 300
            radius: Theme.radius
            color: Theme.surfaceRaised
        }
        Rectangle {
            objectName: "badge"
            x: 200
            width: 100
            height: 100
            radius: Theme.radius
            color: Theme.accent

            CustomAspectRatioFitter {}
        }
    }
    ProgressRing {
        objectName: "ring"
        x: (parent.width - width) / 2
        y: 420
        radius: 160
    }
    SlideToConfirm {
        objectName: "confirm"
        x: Theme.margin
        y: 860
        width: parent.width - 2 * Theme.margin
        label: "Slide to redeem"
    }
    Rectangle {
        objectName: "footer"
        y: 1020
        width: parent.width
        height: Theme.touch
        color: Theme.surface

        BottomSafeAreaAdjustment {}
    }
    BottomSheet {
        id: sheet
        objectName: "sheet"
        anchors.fill: parent
        popupContent: panel
        sheetOffset: height
        visible: false

        Rectangle {
            id: panel
            anchors.bottom: parent.bottom
            width: parent.width
            height: 600
            radius: Theme.radius
            color: Theme.surfaceRaised
            transform: Translate { y: sheet.sheetOffset }

            Label {
                objectName: "sheetTitle"
                x: Theme.margin
                y: Theme.margin
                text: "Set rewards"
                font: Theme.title
                color: Theme.text
            }
        }
    }
    // A picture to grey out: a red coin on grey.
    Item {
        objectName: "crest"
        x: 40
        y: 1300
        width: 200
        height: 200
        Rectangle {
            anchors.fill: parent
            color: "#808080"
        }
        Picture {
            objectName: "crestPicture"
            anchors.fill: parent
            source: "icons/coin.svg"
            tint: "#D83A2E"
        }
    }
    // Three columns of cards across the width, shaped as designed; and a band whose blend runs across its middle.
    Grid {
        id: cards
        objectName: "cards"
        x: 300
        y: 1300
        width: 700
        columns: 3
        columnSpacing: 20
        leftPadding: 30
        rightPadding: 30
        Repeater {
            model: 4
            Rectangle {
                objectName: "card"
                width: fitter.cellWidth
                height: fitter.cellHeight
                radius: Theme.radius / 2
                color: Theme.surfaceRaised
            }
        }
    }
    UpdateGridVisual {
        id: fitter
        grid: cards
        designCellSize: Qt.size(200, 300)
    }
    Rectangle {
        objectName: "band"
        x: 40
        y: 1600
        width: 1000
        height: 100
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.accent }
            GradientStop { position: 1; color: Theme.background }
        }
        GradientHelper {
            objectName: "bandGradient"
            gradientOffset: 0.25
            gradientWidth: 0.5
            horizontal: true
        }
    }
}
