import QtQuick
import Velquarin

// An event's countdown, in the colour of its phase.
Well {
    id: timer

    property alias text: label.text
    property string phase

    implicitHeight: 44

    Label {
        id: label

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        bold: true
        fit: !wrap
        wrap: timer.height > Theme.touch
        color: timer.phase === "Running" ? Theme.gold : timer.phase === "Upcoming" ? Theme.sky : Theme.quiet
        align: Label.Center
    }
}
