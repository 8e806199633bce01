import QtQuick
import Trelm.Dev

DevPage {
    title: sample.title
    subtitle: "Signs in, registers the sample e-mail, has a code sent, and tries a dummy code."

    KivoAuthExample {
        id: sample
    }
    SamplePanel {
        width: parent.width
        sample: sample
    }
}
