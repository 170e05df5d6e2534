import QtQuick
import QtQuick.Layouts
import Velquarin

// One sentence of a contest's rules, beside its symbol.
RowLayout {
    property alias glyph: symbol.name
    property alias text: sentence.text
    property alias size: sentence.size

    width: parent.width
    spacing: Theme.space

    GlyphBadge {
        id: symbol

        size: 56
    }
    Label {
        id: sentence

        Layout.fillWidth: true
        wrap: true
    }
}
