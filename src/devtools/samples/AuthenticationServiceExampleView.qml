import QtQuick
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "Signs in in the browser, out, in as a guest, and out again."

    AuthenticationServiceExample {
        id: sample
    }
    SamplePanel {
        width: parent.width
        sample: sample
    }
}
