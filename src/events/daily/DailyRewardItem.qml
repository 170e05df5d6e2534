import QtQuick
import Velquarin

Panel {
    id: day

    required property var modelData
    required property int index
    property bool isGrand: false
    property bool isNext: false
    property bool isReady: false

    objectName: "day-" + (index + 1)
    tint: isGrand ? Theme.amber : isNext ? Theme.blue : Theme.panelTop
    highlighted: isReady

    Label {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 10 }
        text: "روز " + (day.index + 1)
        size: day.isGrand ? Theme.title : Theme.strong
        bold: true
        color: day.modelData.checkObject ? Theme.quiet : Theme.text
    }

    Picture {
        anchors.centerIn: parent
        visible: day.isNext || day.isGrand
        key: "art/glow"
        size: Math.min(day.width, day.height)
        opacity: 0.7
    }

    Picture {
        anchors.centerIn: parent
        key: day.modelData.icon
        size: day.isGrand ? 168 : 88
        opacity: day.modelData.checkObject ? 0.35 : 1
    }

    Label {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        anchors.bottomMargin: day.isGrand ? Theme.margin : Theme.gap
        text: String(day.modelData.count)
        size: day.isGrand ? Theme.hero : Theme.title
        bold: true
        color: day.modelData.checkObject ? Theme.quiet : Theme.gold
    }

    GlyphBadge {
        objectName: "claimed"
        anchors.centerIn: parent
        visible: day.modelData.checkObject
        name: "check"
        tint: Theme.grass
        size: 56
    }
}
