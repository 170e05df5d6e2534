import QtQuick
import Velquarin

// A number beside the icon of what it counts: a price, a reward or a balance.
Row {
    id: amount

    // A name under pictures/icons/, such as a ResourceType.
    property string type
    property int value
    property alias text: number.text
    property alias size: number.size
    property alias color: number.color

    spacing: Theme.gap

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        size: Math.round(amount.size * 1.4)
        key: amount.type ? "icons/" + amount.type : ""
    }
    Label {
        id: number

        anchors.verticalCenter: parent.verticalCenter
        text: String(amount.value)
        size: Theme.strong
        bold: true
    }
}
