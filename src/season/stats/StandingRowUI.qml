import QtQuick
import QtQuick.Layouts
import Velquarin

// One team of a table. The small version keeps only its points.
StatsRow {
    id: row

    objectName: isPlayer ? "user-standing" : "standing"

    Picture {
        size: Math.max(40, row.height * 0.6)
        key: row.modelData.team.icon
    }
    Label {
        Layout.fillWidth: true
        text: row.modelData.team.name
        size: row.miniVersion ? Theme.body : 22
        bold: row.isPlayer
        fit: true
        color: row.textColor
    }
    Repeater {
        model: row.miniVersion ? [] : StandingColumns.figures

        Label {
            required property var modelData

            Layout.preferredWidth: StandingColumns.width
            text: row.modelData[modelData.field]
            size: 22
            color: Theme.quiet
            align: Label.Center
        }
    }
    Label {
        Layout.preferredWidth: row.miniVersion ? 36 : StandingColumns.width
        text: row.modelData.score
        size: Theme.strong
        bold: true
        color: row.textColor
        align: Label.Center
    }
    PromotionMark {
        parent: row
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        visible: !row.miniVersion && row.modelData.promotColor !== ""
        color: row.modelData.promotColor || "transparent"
    }
}
