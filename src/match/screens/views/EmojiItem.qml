import QtQuick
import Velquarin

// One emoji of the picker.
TapArea {
    id: item

    required property var modelData
    required property int index

    objectName: "emojiItem"
    width: 72
    height: 72
    pressedScale: 0.85
    onTapped: Scene.EmojiManager.ShowPlayerEmoji(index)

    Picture {
        anchors.centerIn: parent
        key: item.modelData
        size: 58
    }
}
