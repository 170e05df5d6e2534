import QtQuick
import QtQuick.Layouts
import Velquarin

// The lines of a LeaderboardConditionsItem under a title.
Well {
    id: block

    required property var item
    property alias title: heading.text
    property alias columns: lines.columns

    implicitHeight: content.implicitHeight + Theme.space

    Column {
        id: content

        anchors { fill: parent; margins: Theme.space; topMargin: Theme.gap; bottomMargin: Theme.gap }

        Label {
            id: heading

            width: parent.width
            bold: true
            color: Theme.gold
        }
        Grid {
            id: lines

            columns: 3
            columnSpacing: Theme.space

            Repeater {
                model: [block.item.first, block.item.second, block.item.third, block.item.fourtoten].filter(Boolean)

                Label {
                    required property string modelData

                    width: (content.width - (lines.columns - 1) * lines.columnSpacing) / lines.columns
                    text: modelData
                    markup: true
                    fit: true
                }
            }
        }
    }
}
