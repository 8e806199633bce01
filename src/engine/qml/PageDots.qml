import QtQuick
import Trelm.Engine

// The dots under a snap pager: one a page, the current one filled.
Row {
    id: dots

    required property SnapPager pager

    spacing: Theme.grid

    Repeater {
        model: dots.pager.pageCount

        RoundedRect {
            required property int index

            width: Theme.grid * 2
            height: width
            radius: width / 2
            color: index === dots.pager.currentPage ? Theme.accent : Theme.divider
        }
    }
}
