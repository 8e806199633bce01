import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// One data set's progress: a spinner while it runs, a tick or a cross when it ends, and its link after a failure.
LeagueExportTupple {
    id: row
    width: parent ? parent.width : 0
    height: Math.max(Theme.touch * 1.2, content.implicitHeight + 2 * Theme.gap)
    Accessible.name: exportName + ": " + exportStatus

    readonly property bool running: look === LeagueExportTupple.ExportStatusTypes.InProgress
    /// Seconds a turn of the spinner.
    property real rotationDuration: 1.5

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: Theme.surface
        border.width: 3
        border.color: row.look === LeagueExportTupple.ExportStatusTypes.Success ? Theme.success
                    : row.look === LeagueExportTupple.ExportStatusTypes.Failed ? Theme.danger : Theme.divider
    }

    Item {
        id: mark
        x: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touch * 0.6
        height: width

        RoundedRect {
            objectName: "exportSpinner"
            anchors.fill: parent
            visible: row.running
            radius: width / 2
            color: "transparent"
            border.width: Theme.gap / 2
            border.color: Theme.divider

            RoundedRect {
                width: parent.width / 3
                height: parent.border.width
                radius: height / 2
                x: parent.width / 2
                color: Theme.accent
            }
            NumberAnimation on rotation {
                from: 0
                to: -360
                duration: row.rotationDuration * 1000
                loops: Animation.Infinite
                running: row.running && row.visible
            }
        }
        RoundedRect {
            anchors.fill: parent
            visible: !row.running
            radius: width / 2
            color: row.look === LeagueExportTupple.ExportStatusTypes.Success ? Theme.success
                 : row.look === LeagueExportTupple.ExportStatusTypes.Failed ? Theme.danger : Theme.divider

            Label {
                anchors.centerIn: parent
                text: row.look === LeagueExportTupple.ExportStatusTypes.Success ? "✓"
                    : row.look === LeagueExportTupple.ExportStatusTypes.Failed ? "✕" : "–"
                font: Theme.bodyStrong
                color: Theme.onAccent
            }
        }
    }

    Column {
        id: content
        anchors.left: mark.right
        anchors.leftMargin: Theme.gap * 2
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap / 2

        Label {
            width: parent.width
            text: row.exportName
            font: Theme.bodyStrong
            color: Theme.text
        }
        Label {
            objectName: "exportStatus"
            width: parent.width
            text: row.exportStatus
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font: Theme.caption
            color: row.look === LeagueExportTupple.ExportStatusTypes.Failed ? Theme.danger : Theme.textMuted
        }
        Button {
            // The app-wide lock: one button acts at a time, and the tap is recorded and felt.
            NimbButtonHandler {
                buttonTag: parent.objectName
                androidHaptic: 0
            }
            objectName: "exportLink"
            width: parent.width
            height: Math.max(link.implicitHeight, Theme.touch * 0.5)
            visible: row.linkText !== ""
            Accessible.name: row.linkText
            onClicked: row.OnClick_Link()

            Label {
                id: link
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                text: row.linkText
                font: Theme.caption
                color: Theme.accent
            }
        }
    }
}
