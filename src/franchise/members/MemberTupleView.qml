import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// A league member as a row: crest on the team's colours, name and status, then level, legacy and cap penalty.
MemberTuple {
    id: row
    width: 996
    height: 300
    Accessible.name: userName
    /// As the header of a member's detail the row only shows.
    property bool tappable: true
    /// What this row's own captions and figures need across.
    readonly property real figuresWidth: {
        let widest = 0;
        for (let i = 0; i < figureRows.count; ++i) {
            const figure = figureRows.itemAt(i);
            if (figure)
                widest = Math.max(widest, figure.implicitWidth);
        }
        return widest;
    }

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius
        color: tap.pressed && tap.interactable ? Theme.surfacePressed : Theme.surfaceRaised
        border.width: 2
        border.color: Theme.outline
    }

    RoundedRect {
        id: badge
        x: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: 168
        height: width
        radius: Theme.radius * 0.75
        gradient: Gradient {
            GradientStop { position: 0; color: row.gradientTop }
            GradientStop { position: 1; color: row.gradientBottom }
        }

        Picture {
            objectName: "memberLogo"
            anchors.centerIn: parent
            width: parent.width * 0.72
            height: width
            fillMode: Picture.Fit
            source: row.teamLogo
        }
        RoundedRect {
            objectName: "onlineStatus"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -Theme.gap / 2
            width: Theme.gap * 2
            height: width
            radius: width / 2
            color: row.isOnline ? Theme.success : Theme.textDisabled
            border.width: 4
            border.color: Theme.surfaceRaised
            Accessible.name: row.isOnline ? "Online" : "Offline"
        }
    }

    Column {
        id: about
        anchors.left: badge.right
        anchors.leftMargin: Theme.gap * 2
        anchors.right: figures.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap / 2

        Label {
            objectName: "memberName"
            width: parent.width
            text: row.userName
            // A long name first gives up some size, then its end.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(Theme.caption.pixelSize * 0.85)
            font: Theme.heading
            color: Theme.text
        }
        Label {
            objectName: "memberAutoPilot"
            width: parent.width
            text: row.autoPilotText
            font: Theme.caption
            color: row.autoPilotActive ? Theme.text : Theme.textMuted
        }
        RoundedRect {
            width: ready.implicitWidth + Theme.gap * 2
            height: Theme.touch / 2
            radius: height / 2
            color: row.readyToAdvance ? Theme.success : Theme.surface
            border.width: row.readyToAdvance ? 0 : 2
            border.color: Theme.divider

            Label {
                id: ready
                objectName: row.readyToAdvance ? "memberReady" : "memberNotReady"
                anchors.centerIn: parent
                key: row.readyToAdvance ? "L_Ready_CTA" : "L_Not_Ready"
                font: Theme.caption
                color: row.readyToAdvance ? Theme.onAccent : Theme.textMuted
            }
        }
    }

    Column {
        id: figures
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        // One column down the list: as wide as the widest row's captions and figures need, so that it stands at
        // one place in every row and the names beside it keep the rest. Never more than half the row.
        width: {
            let widest = row.figuresWidth;
            const rows = row.parent ? row.parent.children : [];
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].visible && rows[i]["figuresWidth"] !== undefined)
                    widest = Math.max(widest, rows[i]["figuresWidth"]);
            }
            return Math.min(widest, row.width / 2);
        }
        spacing: Theme.gap / 2

        Repeater {
            id: figureRows
            model: [
                { name: "memberLevel", key: "L_Level", value: row.levelText },
                { name: "memberLegacy", key: "L_Legacy", value: row.xPText },
                { name: "memberCapPenalty", key: "L_Cap_Penalty", value: row.capPenaltyText }
            ]

            Item {
                id: figure
                required property var modelData
                width: figures.width
                height: value.implicitHeight
                implicitWidth: caption.implicitWidth + Theme.gap + value.implicitWidth

                Label {
                    id: caption
                    anchors.left: parent.left
                    anchors.right: value.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    key: figure.modelData.key
                    font: Theme.caption
                    color: Theme.textMuted
                }
                Label {
                    id: value
                    objectName: figure.modelData.name
                    anchors.right: parent.right
                    text: figure.modelData.value
                    font: Theme.figures
                    color: Theme.text
                }
            }
        }
    }

    Button {
        // The app-wide lock: one button acts at a time, and the tap is recorded and felt.
        NimbButtonHandler {
            buttonTag: parent.objectName
            androidHaptic: 0
        }
        id: tap
        objectName: "memberButton"
        visible: row.tappable
        anchors.fill: parent
        interactable: row.memberButtonEnabled
        Accessible.name: row.userName
        onClicked: row.OnClick_MemberDetailTab()
    }
}
