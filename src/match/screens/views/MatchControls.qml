import QtQuick
import Velquarin

// The speed button and the skip button.
Column {
    spacing: Theme.space
    visible: Scene.MatchControlsUI.shown
    enabled: Scene.MatchControlsUI.interactable

    component Control: Button {
        id: control

        property alias symbol: glyph.name
        property alias caption: label.text
        property alias ltr: label.ltr

        width: 96
        height: 88
        Accessible.name: caption

        Glyph {
            id: glyph

            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
        }
        Label {
            id: label

            anchors.horizontalCenter: parent.horizontalCenter
            y: 42
            size: Theme.strong
            bold: true
        }
    }

    Control {
        objectName: "speed"
        symbol: "fast-forward"
        caption: Scene.MatchControlsUI.speedText.replace("x", "×")
        ltr: true
        onTapped: Scene.MatchControlsUI.OnSpeedButtonClicked()
    }
    Control {
        objectName: "skipMatch"
        symbol: "skip"
        caption: "پایان"
        onTapped: Scene.MatchControlsUI.OnSkipButtonClicked()
    }
}
