import QtQuick
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "Signs in with a game token, then unlinks another."

    RetrofitExample {
        id: sample
    }
    SamplePanel {
        width: parent.width
        sample: sample
    }
}
