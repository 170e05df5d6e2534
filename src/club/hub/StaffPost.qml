import QtQuick
import QtQuick.Layouts
import Velquarin

// Who holds one post of the staff. A tap opens the market for it.
TapArea {
    id: tile

    // A StaffMenuType, and the StaffSlot of that kind.
    required property string kind
    required property var post
    property alias title: heading.text
    property alias tint: surface.tint
    property alias vacantIcon: vacant.key

    objectName: "post-" + kind
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    pressedScale: 0.98
    Accessible.name: title
    onTapped: Scene.StaffListManager.OpenFromClub(kind)

    Panel {
        id: surface

        anchors.fill: parent
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.space
        spacing: 12

        StaffSmallItem {
            visible: tile.post.onDuty
            member: tile.post.member
            size: 104
            showsName: false
        }
        Picture {
            id: vacant

            visible: !tile.post.onDuty
            size: 104
        }
        ColumnLayout {
            spacing: 4

            Label {
                id: heading

                Layout.fillWidth: true
                size: 26
                bold: true
                fit: true
            }
            Label {
                Layout.fillWidth: true
                text: tile.post.onDuty ? tile.post.member.staffName : "جای خالی"
                fit: true
            }
            Chip {
                text: tile.post.onDuty ? `${tile.post.matchesLeft} بازی` : "استخدام"
                glyph: tile.post.onDuty ? "calendar" : "plus"
                tint: tile.post.onDuty ? Theme.text : Theme.lime
            }
        }
    }
}
