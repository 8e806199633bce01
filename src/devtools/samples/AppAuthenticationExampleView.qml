import QtQuick
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "The app's own sign-in sample, with the app's client."

    AppAuthenticationExample {
        id: sample
    }
    SamplePanel {
        width: parent.width
        sample: sample
    }
}
