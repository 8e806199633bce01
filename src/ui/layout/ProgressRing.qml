import QtQuick
import QtQuick.Shapes
import Trelm.Engine
import Trelm.Ui

// A ring that fills clockwise from the bottom, a dot riding its end, and the count in the middle.
RadialProgressMarker {
    id: ring
    property real thickness: Theme.gap
    property color fillColor: Theme.accent

    width: 2 * radius + thickness
    height: width
    radialImage: track
    marker: dot
    progressText: count
    Accessible.name: count.text

    Shape {
        id: track
        anchors.fill: parent

        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.divider
            strokeWidth: ring.thickness
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                sweepAngle: 360
            }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.fillColor
            strokeWidth: ring.thickness
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                // The screen's angles run clockwise from the right: the bottom is 90.
                startAngle: -ring.angleOffset
                sweepAngle: (ring.clockwise ? 360 : -360) * ring.fillAmount
            }
        }
    }
    RoundedRect {
        id: dot
        width: ring.thickness * 1.6
        height: width
        radius: width / 2
        color: Theme.surfaceRaised
        border.width: ring.thickness / 4
        border.color: ring.fillColor
    }
    Label {
        id: count
        anchors.centerIn: parent
        font: Theme.figuresLarge
        color: Theme.text
    }
}
