import QtQuick
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "Signs in silently, then with the account while still a guest."

    ID30AuthServiceExample {
        id: sample
    }
    SamplePanel {
        width: parent.width
        sample: sample
    }
}
