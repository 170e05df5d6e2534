import QtQuick
import Velquarin

// Stands in for the next match while there is none: before the first season, and after each.
Column {
    id: invitation

    readonly property bool isFirst: Scene.LeagueCompetitionManager.signupPanel

    Label {
        width: parent.width
        text: invitation.isFirst ? "فصل تازه در راه است" : "فصل به پایان رسید"
        size: Theme.title
        bold: true
        align: Label.Center
    }
    Label {
        width: parent.width
        text: "یک لیگ انتخاب کنید و برای جام بجنگید"
        color: Theme.quiet
        align: Label.Center
    }
    Item {
        width: parent.width
        height: 190

        Picture {
            anchors.centerIn: parent
            size: 280
            key: "art/glow"
            opacity: 0.5
        }
        Picture {
            anchors { fill: parent; topMargin: Theme.gap }
            key: "art/trophy"
        }
    }
}
