import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// One set: its card and progress at the head, a tile for each position below in a grid that the panel fits to its
// width, and the redeem button once full.
SetDetailLoader {
    id: detail
    description: descriptionLabel
    progressText: caption
    progress: count
    placedSummary: placed
    redeemBtn: redeem.handler
    cardTemplate: face
    packCardImage: packPicture
    setScroll: grid
    legendToggleButton: legendButton.handler
    legendPanel: legend

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    // The head's and the redeem button's bands run across the window; what they hold keeps the readable column.
    Rectangle {
        width: parent.width
        height: head.height
        color: Theme.surface
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: redeemHolder.height
        visible: redeemHolder.visible
        color: Theme.surface
    }
    Item {
        id: page
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.column)
    }
    Item {
        id: head
        objectName: "setDetailHead"
        anchors.left: page.left
        anchors.right: page.right
        // The set card's height, or more when the set's texts need it.
        height: Math.max(340, info.height + 2 * Theme.margin)

        UICardView {
            id: face
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 280
            visible: !detail.isPack
        }
        RoundedRect {
            anchors.fill: face
            visible: detail.isPack
            radius: Theme.radius / 2
            color: Theme.gold
            Picture {
                id: packPicture
                anchors.fill: parent
                anchors.margins: 6
                fillMode: Picture.Crop
            }
        }
        IconButton {
            id: legendButton
            objectName: "setDetailLegend"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            Accessible.name: "What the marks mean"
            icon: "icons/info.svg"
        }
        Column {
            id: info
            anchors.left: face.right
            anchors.leftMargin: Theme.margin
            anchors.right: legendButton.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap * 1.5

            Label {
                objectName: "setDetailTitle"
                width: parent.width
                visible: text !== ""
                text: detail.setTitle
                elide: Text.ElideRight
                font: Theme.bodyStrong
                color: Theme.text
            }
            Label {
                id: descriptionLabel
                objectName: "setDetailDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font: Theme.body
                color: Theme.text
            }
            Item {
                width: parent.width
                height: caption.height
                Label {
                    id: caption
                    font: Theme.caption
                    color: detail.isComplete ? Theme.gold : Theme.textMuted
                }
                Label {
                    id: count
                    objectName: "setDetailProgress"
                    anchors.right: parent.right
                    font: Theme.figures
                    color: Theme.text
                }
            }
            RoundedRect {
                width: parent.width
                height: Theme.gap
                radius: height / 2
                color: Theme.divider
                // The positions filled, the suggested ones pale under the placed ones.
                RoundedRect {
                    width: parent.width * detail.requiredProgress
                    height: parent.height
                    radius: height / 2
                    color: detail.isComplete ? Theme.gold : Theme.accent
                    opacity: 0.4
                }
                RoundedRect {
                    objectName: "setDetailPlacedBar"
                    width: parent.width * detail.placedProgress
                    height: parent.height
                    radius: height / 2
                    color: detail.isComplete ? Theme.gold : Theme.accent
                }
            }
            Label {
                id: placed
                objectName: "setDetailPlaced"
                width: parent.width
                elide: Text.ElideRight
                font: Theme.caption
                color: Theme.textMuted
            }
        }
    }
    DynamicListView {
        id: grid
        objectName: "setDetailGrid"
        anchors.left: page.left
        anchors.right: page.right
        anchors.top: head.bottom
        anchors.bottom: redeemHolder.visible ? redeemHolder.top : parent.bottom
        contentType: DynamicScroll.ContentType.Grid
        paddingLeft: Theme.margin
        paddingRight: Theme.margin
        paddingTop: Theme.margin
        paddingBottom: Theme.margin * 2
        tupleSpacing: Theme.gap * 3
        columnSpacing: Theme.gap * 2
    }
    SetsLegendPanel {
        id: legend
        objectName: "setDetailLegendPanel"
        anchors.right: page.right
        anchors.rightMargin: Theme.margin
        anchors.top: head.bottom
        anchors.topMargin: -Theme.margin
        maxHeight: parent.height - head.height + Theme.margin - Theme.gap
        visible: false
        rows: [
            { icon: "icons/check.svg", disc: Theme.success, tint: Theme.onAccent, key: "L_legend_placed" },
            { icon: "icons/plus.svg", disc: Theme.accent, tint: Theme.onAccent, key: "L_legend_suggested" },
            { icon: "icons/search.svg", disc: Theme.surfaceRaised, tint: Theme.text, ring: true, key: "L_legend_empty" },
            { icon: "icons/star.svg", disc: Theme.warning, tint: Theme.background, key: "L_legend_wildcard" },
            { icon: "icons/layers.svg", disc: Theme.warning, tint: Theme.background, key: "L_legend_other_sets" }
        ]
    }
    Item {
        id: redeemHolder
        anchors.left: page.left
        anchors.right: page.right
        anchors.bottom: parent.bottom
        height: Theme.touch + Theme.margin * 2
        visible: detail.isComplete
        PopupButton {
            id: redeem
            objectName: "setRedeem"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            label.key: "L_redeem_CTA"
        }
    }
}
