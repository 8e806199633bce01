import QtQuick
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "Signs in through the second-generation service with the demo client."

    VelkAuthenticationExample {
        id: sample
    }
    SamplePanel {
        width: parent.width
        sample: sample
    }
}
