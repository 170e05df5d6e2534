import QtQuick
import Velquarin

// A place in a ranking: a gold, silver or bronze disc for the podium, and a plain number below it.
Item {
    id: medal

    property int rank
    property real size: 44
    readonly property bool onPodium: rank >= 1 && rank <= 3
    readonly property color metal: onPodium ? [Theme.gold, Theme.silver, Theme.bronze][rank - 1] : Theme.quiet

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        visible: medal.onPodium
        radius: width / 2
        border { color: Qt.lighter(medal.metal, 1.3); width: medal.size / 20 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(medal.metal, 1.15) }
            GradientStop { position: 1; color: Qt.darker(medal.metal, 1.3) }
        }
    }
    Label {
        anchors.fill: parent
        text: medal.rank
        size: Math.round(medal.size * 0.55)
        bold: true
        fit: true
        color: medal.onPodium ? Theme.ink : Theme.quiet
        align: Label.Center
    }
}
