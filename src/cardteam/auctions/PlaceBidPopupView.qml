import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// A bid or a buy-out to confirm: the card, the amount in coins, and the button that sends it. A player card to put
// into a set gets pages instead: its face, its back with the ratings of its position, and its chemistry.
PlaceBidPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    titleText: title
    descriptionText: description
    priceText: price
    placeBidText: confirm.label
    confirmBidButton: confirm
    closeBidButtons: [close, cancel]
    playerBidUICard: card
    playerAddToSetUICard: pagedCard
    addToSetTextDisc: pagedDescription
    chemistriesContainer: chemistryPage
    backIcon: [backPicture]
    chemistryTuples: [chemistry0, chemistry1, chemistry2]
    defaultChemistryIcon: "icons/chemistry.svg"
    attributeRowCount: 8

    // A chemistry's mark on a raised disc, its name under it; shown once the code gives the slot a chemistry.
    component ChemistrySlot: Picture {
        id: slot
        property string name

        visible: false
        width: 200
        height: 200
        fillMode: Picture.Fit

        RoundedRect {
            z: -1
            anchors.centerIn: parent
            width: parent.width + Theme.gap * 3
            height: width
            radius: width / 2
            color: Theme.surface
            border.width: 3
            border.color: Theme.accent
        }
        Label {
            objectName: "addToSetChemistry"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: Theme.gap * 2.5
            width: 260
            horizontalAlignment: Text.AlignHCenter
            text: slot.name
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.bodyStrong
            color: Theme.text
        }
    }

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            id: title
            objectName: "placeBidTitle"
            width: parent.width - Theme.touch
            font: Theme.title
            color: Theme.text
        }
        Row {
            visible: !window.isPaged
            width: parent.width
            spacing: Theme.gap * 2

            // The card is shown, not tapped: the sheet has no action behind it.
            UICardView {
                id: card
                width: 264
                height: 370
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - card.width - parent.spacing
                spacing: Theme.gap

                Label {
                    id: description
                    objectName: "placeBidDescription"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    maximumLineCount: 4
                    font: Theme.body
                    color: Theme.textMuted
                }
                Row {
                    visible: !window.isAddToSet
                    spacing: Theme.grid

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.touch * 0.5
                        height: width
                        source: "icons/coin.svg"
                        tint: Theme.gold
                    }
                    Label {
                        id: price
                        objectName: "placeBidPrice"
                        anchors.verticalCenter: parent.verticalCenter
                        font: Theme.figuresLarge
                        color: Theme.text
                        Accessible.name: text + " coins"
                    }
                }
            }
        }
        // A drag or a flick turns the page.
        SnapPager {
            id: pager
            objectName: "addToSetPager"
            visible: window.isPaged
            width: parent.width
            height: 700
            contentWidth: pages.width
            contentHeight: height
            Accessible.name: "Card pages"

            Row {
                id: pages
                height: pager.height

                // The face, with the names at full length beside it.
                Item {
                    width: pager.width
                    height: pager.height
                    UICardView {
                        id: pagedCard
                        anchors.verticalCenter: parent.verticalCenter
                        // The detail's card size, the largest that pictures are decoded for.
                        width: 420
                        height: 588
                    }
                    Column {
                        anchors.left: pagedCard.right
                        anchors.leftMargin: Theme.gap * 2
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.gap

                        Label {
                            width: parent.width
                            text: window.firstName
                            font: Theme.body
                            color: Theme.textMuted
                        }
                        Label {
                            objectName: "addToSetSecondName"
                            width: parent.width
                            text: window.secondName
                            font: Theme.title
                            color: Theme.text
                        }
                        Label {
                            id: pagedDescription
                            objectName: "addToSetDescription"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            elide: Text.ElideNone
                            maximumLineCount: 5
                            font: Theme.body
                            color: Theme.textMuted
                        }
                    }
                }
                // The back: the card's back picture faint behind the crest, the measures and the ratings.
                RoundedRect {
                    objectName: "addToSetBackPage"
                    width: pager.width
                    height: pager.height
                    radius: Theme.radius
                    color: Theme.surface
                    border.width: 3
                    border.color: Theme.divider
                    clip: true

                    Picture {
                        id: backPicture
                        anchors.fill: parent
                        fillMode: Picture.Crop
                        opacity: 0.18
                    }
                    Row {
                        id: backHeader
                        x: Theme.gap * 2
                        y: Theme.gap * 2
                        width: parent.width - 4 * Theme.gap
                        spacing: Theme.gap * 1.5
                        Picture {
                            visible: window.teamIcon !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            width: 96
                            height: 96
                            source: window.teamIcon
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 96 - measures.width - 2 * parent.spacing
                            Label {
                                width: parent.width
                                text: window.firstName
                                font: Theme.caption
                                color: Theme.textMuted
                            }
                            Label {
                                width: parent.width
                                text: window.secondName
                                font: Theme.heading
                                color: Theme.text
                            }
                        }
                        Column {
                            id: measures
                            anchors.verticalCenter: parent.verticalCenter
                            Label {
                                objectName: "addToSetHeight"
                                anchors.right: parent.right
                                text: window.heightText
                                font: Theme.figures
                                color: Theme.text
                            }
                            Label {
                                objectName: "addToSetWeight"
                                anchors.right: parent.right
                                text: window.weightText
                                font: Theme.figures
                                color: Theme.text
                            }
                        }
                    }
                    Grid {
                        x: Theme.gap * 2
                        anchors.top: backHeader.bottom
                        anchors.topMargin: Theme.gap * 2
                        columns: 2
                        columnSpacing: Theme.gap * 2

                        Repeater {
                            model: window.attributeRows
                            Item {
                                required property var modelData
                                width: (pager.width - 6 * Theme.gap) / 2
                                height: rating.height
                                AttributeRowView { id: rating; modelData: parent.modelData }
                            }
                        }
                    }
                }
                // The chemistry, a mark and a name each, when the card has any the data knows.
                RoundedRect {
                    id: chemistryPage
                    visible: false
                    width: pager.width
                    height: pager.height
                    radius: Theme.radius
                    color: Theme.surface
                    border.width: 3
                    border.color: Theme.divider

                    Label {
                        id: chemistryTitle
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Theme.gap * 4
                        key: "L_detail_equippables_tab"
                        font: Theme.heading
                        color: Theme.text
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: chemistryTitle.bottom
                        anchors.topMargin: Theme.gap * 5
                        spacing: Theme.gap * 6
                        ChemistrySlot { id: chemistry0; name: window.chemistryNames.length > 0 ? window.chemistryNames[0] : "" }
                        ChemistrySlot { id: chemistry1; name: window.chemistryNames.length > 1 ? window.chemistryNames[1] : "" }
                        ChemistrySlot { id: chemistry2; name: window.chemistryNames.length > 2 ? window.chemistryNames[2] : "" }
                    }
                }
            }
        }
        PageDots {
            visible: window.isPaged
            anchors.horizontalCenter: parent.horizontalCenter
            pager: pager
        }
        PopupButton { id: confirm; objectName: "confirmBidButton" }
        PopupButton { id: cancel; objectName: "cancelBidButton"; isPrimary: false; label.key: "L_cancel_CTA" }
    }

    CloseButton {
        id: close
        objectName: "closeButton"
        anchors.right: panel.right
        anchors.top: panel.top
        anchors.margins: Theme.gap
        transform: Translate { y: window.panelOffset }
    }
}
