import QtQuick
import Velquarin

// The account's id, and the button that copies it.
Row {
    spacing: Theme.gap

    Label {
        objectName: "account-id"
        anchors.verticalCenter: parent.verticalCenter
        text: Scene.ProfileManager.accountId
        latin: true
        markup: true
        size: 18
        color: Theme.quiet
    }
    IconButton {
        objectName: "copy-id"
        glyph: "copy"
        Accessible.name: "کپی آی دی"
        onTapped: Scene.ProfileManager.CopyId()
    }
}
