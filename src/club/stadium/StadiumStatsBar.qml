import QtQuick
import Velquarin

// The bar of a StadiumStatsItem: bright up to what the stadium has, faint up to what it can reach.
ProgressBar {
    id: bar

    required property var stats

    value: stats.fillMax
    tint: Qt.alpha(Theme.sky, 0.35)

    ProgressBar {
        anchors.fill: parent
        value: bar.stats.fillCurrent
        color: "transparent"
    }
}
