import QtQuick
import QtQuick.Shapes
import Velquarin

// Fills clockwise from the top as `value` goes from 0 to 1.
Shape {
    id: ring

    property real value: 0
    property color tint: Theme.lime
    property real thickness: 10

    readonly property real radius: (Math.min(width, height) - thickness) / 2

    component Arc: PathAngleArc {
        centerX: ring.width / 2
        centerY: ring.height / 2
        radiusX: ring.radius
        radiusY: ring.radius
        startAngle: -90
    }

    ShapePath {
        strokeColor: Qt.alpha(Theme.white, 0.12)
        strokeWidth: ring.thickness
        fillColor: "transparent"

        Arc { sweepAngle: 360 }
    }
    ShapePath {
        strokeColor: ring.tint
        strokeWidth: ring.thickness
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap

        Arc { sweepAngle: 360 * Math.max(0, Math.min(1, ring.value)) }
    }
}
