import QtQuick
import QtQuick.Shapes
import Velquarin

// Six ratings as a shape that grows from the middle of a hexagon. The first axis points down, and the others follow
// it anticlockwise.
Shape {
    id: radar

    // A UIRadarChartPro of a view state.
    required property var chart
    readonly property real labelDistance: 26
    readonly property real radius: Math.min(width / 2 - 76, height / 2 - 48)
    readonly property int gridLevels: 3
    property real animationT: 1

    function pointOn(axis, distance) {
        const angle = (axis * 60 - 90) * Math.PI / 180;
        return Qt.point(width / 2 + Math.cos(angle) * distance, height / 2 - Math.sin(angle) * distance);
    }

    // The closed outline whose corner on each axis lies at that share of the radius.
    function outline(shareOf) {
        return [0, 1, 2, 3, 4, 5, 0].map(axis => pointOn(axis, radius * shareOf(axis)));
    }

    function grid() {
        const lines = [0, 1, 2].map(axis => [pointOn(axis, radius), pointOn(axis, -radius)]);
        for (let ring = 1; ring < gridLevels; ++ring)
            lines.push(outline(() => ring / gridLevels));
        return lines;
    }

    objectName: "radar"
    antialiasing: true
    onChartChanged: growth.restart()

    NumberAnimation on animationT { id: growth; from: 0; to: 1; duration: 600 }

    ShapePath {
        strokeColor: Theme.quiet
        strokeWidth: 3
        joinStyle: ShapePath.RoundJoin
        fillColor: Theme.well

        PathPolyline { path: radar.outline(() => 1) }
    }

    ShapePath {
        strokeColor: Qt.alpha(Theme.white, 0.2)
        strokeWidth: 1.5
        fillColor: "transparent"

        PathMultiline { paths: radar.grid() }
    }

    ShapePath {
        strokeColor: Theme.sky
        strokeWidth: 2.5
        joinStyle: ShapePath.RoundJoin
        fillGradient: RadialGradient {
            centerX: radar.width / 2
            centerY: radar.height / 2
            focalX: centerX
            focalY: centerY
            centerRadius: radar.radius * 0.7

            GradientStop { position: 0; color: Qt.alpha(Theme.sky, 0.2) }
            GradientStop { position: 1; color: Qt.alpha(Theme.sky, 0.8) }
        }

        PathPolyline { path: radar.outline(axis => (radar.chart.values[axis] ?? 0) * radar.animationT) }
    }

    Repeater {
        model: radar.chart.axisLabels

        Label {
            required property string modelData
            required property int index
            readonly property point centre: radar.pointOn(index, radar.radius + radar.labelDistance)
            // Those at the sides grow away from the frame.
            readonly property real side: Math.sign(Math.round(centre.x - radar.width / 2))

            x: centre.x - width / 2 + side * (width / 2 - 14)
            y: centre.y - height / 2
            text: modelData
            bold: true
        }
    }
}
