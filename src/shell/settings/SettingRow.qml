import QtQuick
import QtQuick.Layouts
import Velquarin

// A glyph, a title and a hint on a panel, followed by its children: the controls that change the setting.
Panel {
    property alias glyph: symbol.name
    property alias title: heading.text
    property alias hint: detail.text
    default property alias controls: row.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 104

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.space

        GlyphBadge { id: symbol }
        Column {
            Layout.fillWidth: true

            Label {
                id: heading

                width: parent.width
                size: Theme.strong
                bold: true
            }
            Label {
                id: detail

                width: parent.width
                color: Theme.quiet
                markup: true
                wrap: true
            }
        }
    }
}
