import QtQuick
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "Signs in, then checks whether the user is underage where they live."

    AgeComplianceExample {
        id: sample
    }
    SamplePanel {
        width: parent.width
        sample: sample
    }
}
