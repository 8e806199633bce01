import QtQuick
import Trelm.Engine
import Trelm.Ui

// A toggle, a slider and a field, each with its feedback.
Column {
    spacing: Theme.gap

    Toggle {
        objectName: "quiet"
        width: 200
        height: Theme.touch
        HapticToggle {}
    }
    Toggle {
        objectName: "sound"
        width: 200
        height: Theme.touch
        HapticToggle { androidHaptic: 0 }
    }
    Slider {
        objectName: "weeks"
        width: 600
        height: Theme.touch
        maximum: 10
        HapticSlider { objectName: "weeksFeel"; androidHaptic: 1; iosHaptic: 0 }
    }
    TextField {
        objectName: "league"
        width: 600
        height: Theme.touch
        HapticInputField { androidHaptic: 2 }
    }
}
