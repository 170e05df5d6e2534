import QtQuick
import Velquarin

// The speed button and the skip button.
Column {
    spacing: Theme.space
    visible: Scene.MatchControlsUI.shown

    component Control: Button {
        property alias symbol: glyph.name
        property alias caption: label.text
        property alias ltr: label.ltr

        width: 96
        height: 88
        enabled: Scene.MatchControlsUI.interactable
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
