import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of LeagueCompetitionManager.
Dialog {
    id: dialog

    readonly property var offer: Scene.LeagueCompetitionManager

    objectName: "join"
    title: offer.title
    onDismissed: offer.Cancel()

    Picture {
        Layout.alignment: Qt.AlignHCenter
        size: 168
        key: dialog.offer.icon
    }
    Label {
        Layout.fillWidth: true
        text: dialog.offer.description
        size: Theme.strong
        align: Label.Center
        wrap: true
    }
    Button {
        objectName: "accept"
        Layout.fillWidth: true
        kind: Button.Primary
        text: "شروع فصل"
        onTapped: dialog.offer.Accept()
    }
}
