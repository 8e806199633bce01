import QtQuick
import Trelm.Engine
import Trelm.Ui

// A crest and a caption that take their colours from the colour mode.
Item {
    Picture {
        objectName: "crest"
        width: 240
        height: 240
        source: "icons/home.svg"

        ImageCustomizer {
            imageMode: ImageCustomizer.ImageMode.ImageAndColorChange
            lightModeImage: "icons/home.svg"
            darkModeImage: "icons/profile.svg"
            lightModeColor: "#102040"
            darkModeColor: "#f0f4ff"
        }
    }
    Picture {
        objectName: "badge"
        x: 300
        width: 120
        height: 120
        source: "icons/star.svg"

        ImageCustomizer {
            imageMode: ImageCustomizer.ImageMode.MaterialSwitch
            lightModeMaterial: PictureMaterial { saturation: 0 }
            darkModeMaterial: PictureMaterial { tint: "#ffd34d" }
        }
    }
    Label {
        objectName: "caption"
        y: 300
        text: "Harbour Herons"

        TextCustomizer {
            lightModeColor: "#111111"
            darkModeColor: "#eeeeee"
        }
    }
}
