import QtQuick
import Trelm.Engine
import Trelm.Ui
import Trelm.CardTeam

// The packs: a grid of unopened packs, and over everything the opening clip while a pack is opened.
PacksLoader {
    id: screen
    auctionGridScroll: grid
    emptyStateObject: empty
    packOpeningVideoTemplate: opening
    videoPlayer: video

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    DynamicListView {
        id: grid
        objectName: "packsGrid"
        anchors.fill: parent
        contentType: DynamicScroll.ContentType.Grid
        columnCount: 3
        paddingLeft: Theme.margin
        paddingRight: Theme.margin
        paddingTop: Theme.margin
        paddingBottom: Theme.margin
        tupleSpacing: Theme.gap * 3
        columnSpacing: Theme.gap * 2
    }

    EmptyStateView {
        id: empty
        objectName: "packsEmpty"
        anchors.fill: grid
    }

    // The opening: the clip over the whole screen, until it ends; its first frame shows from the tap on.
    Rectangle {
        id: opening
        objectName: "packOpening"
        anchors.fill: parent
        visible: false
        color: "black"

        VideoPlayer {
            id: video
            objectName: "packOpeningVideo"
            anchors.fill: parent
            poster: "video/pack-opening-poster.png"
            crop: true
        }
    }
}
