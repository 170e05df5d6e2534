import QtQuick
import Velquarin

// A full table under its column titles.
Item {
    property alias rows: list.model
    readonly property alias list: list

    implicitHeight: titles.height + list.count * list.rowHeight

    Row {
        id: titles

        anchors { right: parent.right; rightMargin: Theme.gap }
        spacing: Theme.gap

        Repeater {
            model: [...StandingColumns.figures.map(figure => figure.title), "امتیاز"]

            Label {
                required property string modelData

                width: StandingColumns.width
                height: 44
                text: modelData
                color: Theme.quiet
                align: Label.Center
            }
        }
    }
    ScrollList {
        id: list

        readonly property int rowHeight: 52

        anchors { top: titles.bottom; left: parent.left; right: parent.right }
        // Whole rows only, so that a table scrolled to the user's row never starts with half a row.
        height: Math.floor((parent.height - titles.height) / rowHeight) * rowHeight
        spacing: 0
        delegate: StandingRowUI {}
    }
}
