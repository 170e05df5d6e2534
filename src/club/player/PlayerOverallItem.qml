import QtQuick
import QtQuick.Layouts
import Velquarin

// One stat: its name, its value in the database where it has grown beyond that, and its value now.
Item {
    id: item

    required property var rating

    // The rating that fills the bar.
    readonly property int fullRating: 115

    // The ramp from red to green is too dim for this ground, so only its hue is used.
    function bright(ramp) {
        return Qt.hsva(ramp.hsvHue, 0.62, 1, 1);
    }

    RowLayout {
        width: parent.width
        height: parent.height - 8
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: item.rating.title
            fit: true
        }

        Label {
            id: base
            visible: item.rating.baseOverall !== item.rating.upgradedOverall
            text: item.rating.baseOverall
            color: item.bright(item.rating.baseColor)
            size: Theme.small
        }

        Glyph {
            visible: base.visible
            name: "chevron-left"
            size: 14
            color: Theme.quiet
        }

        Label {
            text: item.rating.upgradedOverall
            color: bar.tint
            size: 22
            bold: true
        }
    }

    ProgressBar {
        id: bar
        anchors { bottom: parent.bottom; bottomMargin: 4 }
        width: parent.width
        height: 4
        value: item.rating.upgradedOverall / item.fullRating
        tint: item.bright(item.rating.upgradedColor)
    }
}
