import QtQuick
import QtQuick.Layouts
import Velquarin

// One player of a scorers' list. The small version names his team by its crest alone.
StatsRow {
    id: row

    objectName: "scorer"

    Picture {
        size: row.height - 10
        key: row.modelData.portrait
    }
    Column {
        Layout.fillWidth: true

        Label {
            width: parent.width
            text: row.modelData.playerName
            size: row.miniVersion ? Theme.body : 22
            bold: !row.miniVersion
            fit: true
            color: row.textColor
        }
        Label {
            width: parent.width
            visible: !row.miniVersion
            text: row.modelData.team.name
            color: row.isPlayer ? Theme.lime : Theme.quiet
        }
    }
    Picture {
        size: row.miniVersion ? 32 : 48
        key: row.modelData.team.icon
    }
    Label {
        Layout.preferredWidth: row.miniVersion ? 32 : 64
        text: row.modelData.count
        size: row.miniVersion ? Theme.strong : Theme.title
        bold: true
        color: row.textColor
        align: Label.Center
    }
}
