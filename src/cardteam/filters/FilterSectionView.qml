import QtQuick
import Trelm.Engine

// A section of the filter sheet: its heading above its rows of options.
Column {
    property alias title: heading.text
    width: parent ? parent.width : 996
    spacing: Theme.gap * 2
    bottomPadding: Theme.gap * 3

    Label {
        id: heading
        width: parent.width
        font: Theme.caption
        color: Theme.textMuted
        elide: Text.ElideRight
    }
}
