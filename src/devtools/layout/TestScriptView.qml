import QtQuick
import Trelm.Engine
import Trelm.Dev

DevPage {
    title: "Card image test"
    subtitle: "A card's main picture and frame, from their references by the content-delivery and swap rules."

    TestScript {
        id: test
        rawImage: mainPicture
        rawImage2: framePicture
        rTransform: card
        mainImageText: mainReference
        frameImageText: frameReference
    }

    Column {
        width: parent.width
        spacing: Theme.gap

        Item {
            id: card
            objectName: "cardImages"
            width: 700
            height: 935
            anchors.horizontalCenter: parent.horizontalCenter

            RoundedRect {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.surface
            }
            Picture {
                id: mainPicture
                objectName: "mainPicture"
                anchors.fill: parent
                fillMode: Picture.Fit
            }
            Picture {
                id: framePicture
                objectName: "framePicture"
                anchors.fill: parent
                fillMode: Picture.Fit
            }
        }
    }

    Column {
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: Theme.grid

        Label {
            text: "MAIN REFERENCE"
            font: Theme.caption
            color: Theme.textMuted
        }
        Label {
            id: mainReference
            objectName: "mainReference"
            width: parent.width
            text: "$_VELK_GS_CDN_$/images/item/100001.png|kqimage:100001:item"
            font: Theme.caption
            color: Theme.text
            elide: Text.ElideMiddle
        }
        Label {
            text: "FRAME REFERENCE"
            font: Theme.caption
            color: Theme.textMuted
        }
        Label {
            id: frameReference
            objectName: "frameReference"
            width: parent.width
            text: "$_VELK_GS_CDN_$/images/ratedframe/gold.png|kqimage:gold:ratedframe"
            font: Theme.caption
            color: Theme.text
            elide: Text.ElideMiddle
        }
        Label {
            text: "LAST ADDRESS"
            font: Theme.caption
            color: Theme.textMuted
        }
        Label {
            objectName: "generatedCdnUrl"
            width: parent.width
            text: test.generatedCdnUrl || test.generatedSwapUrl || "none yet"
            font: Theme.caption
            color: Theme.text
            elide: Text.ElideMiddle
        }
        Row {
            width: parent.width
            spacing: Theme.grid

            DevButton {
                objectName: "toggleButton"
                width: (parent.width - Theme.grid) / 2
                text: "Toggle height"
                onClicked: test.Toggle()
            }
            DevButton {
                objectName: "reloadButton"
                width: (parent.width - Theme.grid) / 2
                primary: true
                text: "Reload"
                onClicked: test.Reload()
            }
        }
    }
}
