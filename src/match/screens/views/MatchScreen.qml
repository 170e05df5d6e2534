import QtQuick
import Velquarin

// The live match: the pitch, the bar above it and the controls at its sides. Left and right are not mirrored.
Item {
    objectName: "match"
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Backdrop { anchors.fill: parent }
    InputBlocker {}
    // There is no way out of a match but its end.
    BackHandler { onBack: Scene.EmojiManager.ClosePanel() }

    MatchPitch {
        id: pitch

        x: Math.round((parent.width - width) / 2)
        y: parent.height - height - 4
    }
    MatchBanner { anchors.fill: pitch }
    MatchBar {
        id: bar

        anchors.horizontalCenter: pitch.horizontalCenter
        y: Theme.gap
    }
    MatchUiStatusItem {
        x: bar.x + bar.width + Theme.gap
        anchors.verticalCenter: bar.verticalCenter
        status: Scene.MatchUIManager.home
    }
    MatchUiStatusItem {
        x: bar.x - width - Theme.gap
        anchors.verticalCenter: bar.verticalCenter
        status: Scene.MatchUIManager.away
    }
    MatchControls {
        x: (pitch.x - width) / 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
    }
    ShootButton {
        x: parent.width - (pitch.x + width) / 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
    }
    EmojiPanel {
        anchors.fill: parent
        sideWidth: pitch.x
        topEdge: pitch.y
    }
}
