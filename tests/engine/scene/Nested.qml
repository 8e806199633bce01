import QtQuick
import Trelm.Tests

Item {
    objectName: "parentItem"

    Probe {
        objectName: "outer"

        Probe {
            objectName: "inner"
        }
    }
}
