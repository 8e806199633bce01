import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// A collectible card: backdrop, figure and frame stacked at the card's proportions, the print laid over them.
UICard {
    id: card
    width: 300
    height: 420
    cardBackgroundImage: backdrop
    characterImage: figure
    cardFrameImage: frame
    stampLogo: stamp
    teamLogo: crest
    testText: debugText

    readonly property real unit: width / 300

    // The card stock, shown until the pictures arrive and behind a backdrop with clear parts.
    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius * card.unit
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(card.rarityColor, 1.15) }
            GradientStop { position: 1; color: Qt.darker(card.rarityColor, 2.6) }
        }
    }
    Picture {
        id: backdrop
        anchors.fill: parent
        fillMode: Picture.Stretch
    }
    Picture {
        id: figure
        anchors.fill: parent
        fillMode: Picture.Stretch
    }
    Picture {
        id: frame
        anchors.fill: parent
        fillMode: Picture.Stretch
    }
    // The frame drawn by rarity while the served one is on its way, or missing: the metal edge, the rating plate
    // and the name plate where the served frame has them, so that the print sits on what it will sit on.
    Item {
        id: placeholder
        objectName: "cardFramePlaceholder"
        anchors.fill: parent
        visible: !frame.hasImage

        // Pale for a card printed in black, as the served plates are.
        readonly property color plate: Qt.colorEqual(card.printColor, "black") ? Qt.lighter(card.rarityColor, 1.5)
                                                                               : Qt.darker(card.rarityColor, 3.2)

        RoundedRect {
            visible: card.ratingText !== ""
            x: 0
            y: 0
            width: 90 * card.unit
            height: 106 * card.unit
            radius: Theme.radius * card.unit
            color: placeholder.plate
            border.width: 3 * card.unit
            border.color: card.rarityColor
        }
        RoundedRect {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 98 * card.unit
            radius: Theme.radius * card.unit
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(placeholder.plate, 1.3) }
                GradientStop { position: 1; color: placeholder.plate }
            }
            border.width: 3 * card.unit
            border.color: card.rarityColor
        }
        RoundedRect {
            anchors.fill: parent
            radius: Theme.radius * card.unit
            color: "transparent"
            border.width: 16 * card.unit
            border.color: card.rarityColor
        }
        RoundedRect {
            anchors.fill: parent
            anchors.margins: 4 * card.unit
            radius: (Theme.radius - 4) * card.unit
            color: "transparent"
            border.width: 1.5 * card.unit
            border.color: Qt.lighter(card.rarityColor, 1.35)
        }
    }

    Column {
        id: ratingBlock
        x: 24 * card.unit
        y: 22 * card.unit
        Label {
            objectName: "cardRating"
            text: card.ratingText
            font.family: Theme.figuresLarge.family
            font.weight: Font.Black
            font.pixelSize: 78 * card.unit
            color: card.printColor
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.25)
        }
        Label {
            objectName: "cardTitle"
            text: card.titleText
            font.family: Theme.caption.family
            font.weight: Font.DemiBold
            font.pixelSize: 26 * card.unit
            font.letterSpacing: 2 * card.unit
            color: card.printColor
        }
    }

    Picture {
        id: stamp
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 22 * card.unit
        width: 64 * card.unit
        height: width
    }

    // Badges: in the line-up, bound to the account, limited edition. Each is made once: a model of them would make
    // all three again whenever one flag changed, which binding a card does up to three times.
    component Badge: RoundedRect {
        property alias text: badgeText.text
        width: 64 * card.unit
        height: 34 * card.unit
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        border.width: 2 * card.unit
        border.color: card.rarityColor
        Label {
            id: badgeText
            anchors.centerIn: parent
            font.family: Theme.caption.family
            font.weight: Font.Bold
            font.pixelSize: 20 * card.unit
            color: "white"
        }
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 22 * card.unit
        y: 100 * card.unit
        spacing: 8 * card.unit
        Badge { objectName: "cardLineUpBadge"; text: "XI"; visible: card.showLineUp }
        Badge { objectName: "cardBoundBadge"; text: "BND"; visible: card.showBound }
        Badge { objectName: "cardLimitedBadge"; text: "LTD"; visible: card.showLimited }
    }

    // The name plate.
    Item {
        id: plate
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 18 * card.unit
        anchors.rightMargin: 18 * card.unit
        anchors.bottomMargin: 14 * card.unit
        // The served frame leaves its lowest quarter plain for this plate.
        height: 88 * card.unit

        Picture {
            id: crest
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 60 * card.unit
            height: width
        }
        Column {
            anchors.left: card.hasCrest ? crest.right : parent.left
            anchors.leftMargin: card.hasCrest ? 10 * card.unit : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Label {
                objectName: "cardFirstName"
                width: parent.width
                horizontalAlignment: card.hasCrest ? Text.AlignLeft : Text.AlignHCenter
                text: card.firstName
                font.family: Theme.caption.family
                font.pixelSize: 20 * card.unit
                color: card.printColor
            }
            Label {
                objectName: "cardSecondName"
                width: parent.width
                horizontalAlignment: card.hasCrest ? Text.AlignLeft : Text.AlignHCenter
                text: card.secondName
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18 * card.unit
                font.family: Theme.title.family
                font.weight: Font.Black
                font.pixelSize: 32 * card.unit
                color: card.printColor
            }
            Label {
                objectName: "cardPosition"
                width: parent.width
                horizontalAlignment: card.hasCrest ? Text.AlignLeft : Text.AlignHCenter
                text: card.positionText
                font.family: Theme.caption.family
                font.weight: Font.DemiBold
                font.pixelSize: 17 * card.unit
                font.letterSpacing: 1.5 * card.unit
                color: card.printColor
                opacity: 0.85
            }
        }
    }

    Label {
        id: debugText
        objectName: "cardDebugText"
        anchors.centerIn: parent
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.caption.family
        font.pixelSize: 22 * card.unit
        color: "white"
        style: Text.Outline
        styleColor: "black"
    }
}
