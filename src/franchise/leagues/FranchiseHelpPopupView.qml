import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.Franchise

// The introduction to franchise leagues: pages to swipe through, their dots, and next or get started.
FranchiseHelpPopup {
    id: window
    anchors.fill: parent
    popupContent: panel
    panelOffset: height
    scrollSnap: pager

    PopupScrim { window: window }

    PopupPanel {
        id: panel
        window: window

        Label {
            objectName: "helpTitle"
            width: parent.width - Theme.touch
            key: window.titleKey
            font: Theme.title
            color: Theme.text
        }
        SnapPager {
            id: pager
            objectName: "helpPages"
            width: parent.width
            height: 520
            clip: true
            contentWidth: pages.width
            contentHeight: height
            onCurrentPageChanged: window.OnCenteredPanelChanged(currentPage)

            Row {
                id: pages

                Repeater {
                    model: [
                        { icon: "icons/home.svg", title: "L_Help_Page_1_Title", text: "L_Help_Page_1_Desc" },
                        { icon: "icons/clock.svg", title: "L_Help_Page_2_Title", text: "L_Help_Page_2_Desc" },
                        { icon: "icons/profile.svg", title: "L_Help_Page_3_Title", text: "L_Help_Page_3_Desc" }
                    ]

                    Column {
                        id: page
                        required property var modelData
                        width: pager.width
                        spacing: Theme.gap * 2
                        topPadding: Theme.gap * 2

                        RoundedRect {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 200
                            height: 200
                            radius: width / 2
                            color: Theme.surface

                            Picture {
                                anchors.centerIn: parent
                                width: 96
                                height: 96
                                source: page.modelData.icon
                                tint: Theme.accent
                            }
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            key: page.modelData.title
                            font: Theme.heading
                            color: Theme.text
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            key: page.modelData.text
                            wrapMode: Text.WordWrap
                            elide: Text.ElideNone
                            font: Theme.body
                            color: Theme.textMuted
                        }
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Repeater {
                model: pager.pageCount

                RoundedRect {
                    required property int index
                    width: index === pager.currentPage ? Theme.gap * 3 : Theme.gap
                    height: Theme.gap
                    radius: height / 2
                    color: index === pager.currentPage ? Theme.accent : Theme.divider
                }
            }
        }
        PopupButton {
            objectName: "helpNextButton"
            visible: window.isFirstTime
            label.key: window.nextButtonKey
            onClicked: window.GoToNextPanel()
        }
    }

    CloseButton {
        objectName: "closeButton"
        visible: !window.isFirstTime
        anchors.right: panel.right
        anchors.top: panel.top
        anchors.margins: Theme.gap
        transform: Translate { y: window.panelOffset }
        onClicked: window.OnClick_Close()
    }
}
