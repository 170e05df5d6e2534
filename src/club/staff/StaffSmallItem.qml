import QtQuick
import Velquarin

// A member of staff as a round portrait, ringed in the colour of his rarity, above his name.
Column {
    id: badge

    // A StaffSmallItem of a view state.
    property var member: null
    property real size: 96
    property bool showsName: true

    visible: Boolean(member?.icon)
    spacing: 4

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: badge.size
        height: badge.size
        radius: width / 2
        color: Qt.tint(Theme.well, Qt.alpha(border.color, 0.35))
        border.color: badge.member?.icon ? badge.member.rarityImg : Theme.edge
        border.width: Math.max(2, Math.round(badge.size / 28))

        Picture {
            anchors.fill: parent
            anchors.margins: parent.border.width
            key: badge.member?.icon ?? ""
            cover: true
            radius: width / 2
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(badge.size * 1.5, 120)
        visible: badge.showsName
        text: badge.member?.staffName ?? ""
        bold: true
        fit: true
        align: Label.Center
    }
}
