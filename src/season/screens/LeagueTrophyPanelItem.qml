import QtQuick
import QtQuick.Layouts
import Velquarin

// The titles that a league asks for: their trophies beside the sentence that names them.
RowLayout {
    id: item

    required property var trophies
    required property string text

    spacing: 6

    Repeater {
        model: item.trophies

        Picture {
            required property string modelData

            key: modelData
            Layout.preferredWidth: 32
            Layout.preferredHeight: 48
        }
    }
    Label {
        Layout.fillWidth: true
        text: item.text
        size: Theme.small
        color: Theme.gold
        wrap: true
    }
}
