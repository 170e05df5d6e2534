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

        anchors { fill: parent; topMargin: titles.height }
        spacing: 0
        delegate: StandingRowUI {}
    }
}
