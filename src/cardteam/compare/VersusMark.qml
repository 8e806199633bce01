import QtQuick
import Trelm.Engine

// The word between two cards set side by side: a mark, read and never tapped, so it has no button's look.
Label {
    key: "L_compare_versus"
    horizontalAlignment: Text.AlignHCenter
    font: Theme.heading
    color: Theme.textMuted
    Accessible.ignored: true
}
