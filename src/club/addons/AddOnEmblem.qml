import QtQuick
import Velquarin

// The picture of a booster or a skill, large and glowing.
Picture {
    property alias icon: mark.key

    key: "art/glow"
    size: 208

    Picture {
        id: mark

        anchors.centerIn: parent
        size: 160

        NumberAnimation on scale { from: 0.3; to: 1; duration: 450; easing.type: Easing.OutBack }
    }
}
