import QtQuick
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "Links the game's user to an account in the browser."

    RetrofitNFFExample {
        id: sample
    }
    SamplePanel {
        width: parent.width
        sample: sample
    }
}
