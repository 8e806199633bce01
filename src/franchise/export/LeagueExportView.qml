import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The export tab: the address, the data sets with their sizes, the week, the total, then export.
LeagueExportScreen {
    id: screen
    urlInputField: url
    scrollRect: scroll

    ScrollView {
        id: scroll
        objectName: "exportScroll"
        anchors.fill: parent
        contentHeight: form.height + Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 2

            Label {
                width: parent.width
                key: "L_Export_Intro"
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                font: Theme.body
                color: Theme.textMuted
            }
            Label {
                key: "L_Export_Url"
                font: Theme.caption
                color: Theme.textMuted
            }
            RoundedRect {
                width: parent.width
                height: Theme.touch
                radius: height / 2
                color: Theme.surface
                border.width: screen.urlValidationFail ? 4 : 2
                border.color: screen.urlValidationFail ? Theme.danger : Theme.outline

                TextField {
                    id: url
                    objectName: "exportUrlField"
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gap * 3
                    anchors.rightMargin: Theme.gap * 3
                    verticalAlignment: TextInput.AlignVCenter
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    font: Theme.body
                    color: Theme.text
                    clip: true
                    Accessible.name: "Web address"
                    onTextEdited: screen.OnUrlValueChanged(text)
                    onEditingFinished: screen.OnUrlEndEdit(text)
                }
                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap * 3
                    anchors.verticalCenter: parent.verticalCenter
                    visible: url.text.length === 0
                    text: "example.com/league"
                    font: Theme.body
                    color: Theme.textDisabled
                }
            }
            Label {
                objectName: "urlValidationFail"
                visible: screen.urlValidationFail
                width: parent.width
                key: "L_Export_Url_Invalid"
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                font: Theme.caption
                color: Theme.danger
            }
            RoundedRect {
                width: parent.width
                height: sets.implicitHeight + Theme.gap * 2
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: 2
                border.color: Theme.outline

                Column {
                    id: sets
                    x: Theme.gap * 2
                    y: Theme.gap
                    width: parent.width - Theme.gap * 4

                    ExportSetRow {
                        objectName: "leagueInfoToggle"
                        name: "L_League_Info_CTA"
                        size: screen.leagueInfoSize
                        isOn: screen.leagueInfo
                        onIsOnChanged: screen.OnToggleChanged(0, isOn)
                    }
                    ExportSetRow {
                        objectName: "rostersToggle"
                        name: "L_Rosters_CTA"
                        size: screen.rostersSize
                        isOn: screen.rosters
                        onIsOnChanged: screen.OnToggleChanged(1, isOn)
                    }
                    ExportSetRow {
                        objectName: "weeklyStatsToggle"
                        name: "L_Weekly_Stats_CTA"
                        size: screen.weeklyStatsSize
                        isOn: screen.weeklyStats
                        onIsOnChanged: screen.OnToggleChanged(2, isOn)
                    }
                }
            }
            Label {
                objectName: "exportValidationFail"
                visible: screen.exportValidationFail
                width: parent.width
                key: "L_Export_None_Chosen"
                font: Theme.caption
                color: Theme.danger
            }
            Button {
                // The app-wide lock: one button acts at a time, and the tap is recorded and felt.
                NimbButtonHandler {
                    buttonTag: parent.objectName
                    androidHaptic: 0
                }
                id: week
                objectName: "weekDropdownButton"
                width: parent.width
                height: Theme.touch
                Accessible.name: weekText.text
                onClicked: screen.OnWeeklyDropdownButtonClicked()

                RoundedRect {
                    anchors.fill: parent
                    radius: height / 2
                    color: week.pressed ? Theme.surfacePressed : Theme.surface
                    border.width: 2
                    border.color: Theme.outline
                }
                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap * 3
                    anchors.verticalCenter: parent.verticalCenter
                    key: "L_Export_Week"
                    font: Theme.caption
                    color: Theme.textMuted
                }
                Label {
                    id: weekText
                    objectName: "weekDropdownLabel"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap * 3
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.weekLabel
                    font: Theme.bodyStrong
                    color: screen.weekChosen ? Theme.accent : Theme.textMuted
                }
            }
            Item {
                width: parent.width
                height: total.implicitHeight

                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    key: "L_Export_Total"
                    font: Theme.heading
                    color: Theme.text
                }
                Label {
                    id: total
                    objectName: "totalSizeLabel"
                    anchors.right: parent.right
                    text: screen.totalSize
                    font: Theme.figuresLarge
                    color: Theme.text
                }
            }
            ActionButton {
                objectName: "exportButton"
                isPrimary: true
                interactable: screen.exportEnabled
                label.key: "L_Export_CTA"
                onClicked: screen.OnClick_Export()
            }
            // Says why the button stays grey while no week is chosen, which every export needs.
            Label {
                objectName: "exportWeekNeeded"
                visible: !screen.weekChosen
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                key: "L_Export_Week_Needed"
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                font: Theme.caption
                color: Theme.textMuted
            }
        }
    }
}
