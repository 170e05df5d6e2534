import QtQuick
import Velquarin

// The tapping game. Every tap throws up a blossom, so that the silent ones show too.
TapArea {
    id: banner

    objectName: "nowruz-banner"
    visible: Scene.NowruzPanel.main
    pressedScale: 0.94
    Accessible.name: caption.text

    onTapped: {
        blossom.x = mouseX - blossom.size / 2;
        rise.from = mouseY - blossom.size / 2;
        toss.restart();
        Scene.NowruzPanel.ShowCode();
    }

    WebPicture {
        anchors.fill: parent
        address: banner.visible ? Scene.NowruzPanel.icon : ""
        fallback: "web/minigame"
        cover: true
        radius: Theme.radius
    }

    Chip {
        id: caption

        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
        tint: Theme.gold
        text: "بزن تا عیدی بگیری!"
    }

    Picture {
        id: blossom

        key: "art/blossom"
        size: 56
        opacity: 0
    }

    ParallelAnimation {
        id: toss

        NumberAnimation { id: rise; target: blossom; property: "y"; to: from - 96; duration: 600 }
        NumberAnimation { target: blossom; property: "rotation"; from: 0; to: 140; duration: 600 }
        NumberAnimation { target: blossom; property: "opacity"; from: 1; to: 0; duration: 600 }
    }
}
