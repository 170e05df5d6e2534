import QtQuick
import QtQuick.Layouts
import Velquarin

Dialog {
    id: dialog

    // A RenamePanel.
    required property var form

    open: form.panel
    onDismissed: form.Close()

    NameField {
        objectName: "new-name"
        Layout.fillWidth: true
        placeholder: "نام جدید"
        text: dialog.form.input
        onEdited: text => dialog.form.input = text
    }
    RowLayout {
        spacing: Theme.space

        Button {
            objectName: "by-gems"
            Layout.fillWidth: true
            kind: Button.Primary
            text: "تغییر نام"
            priceType: "Gem"
            price: dialog.form.price
            onTapped: dialog.form.Submit()
        }
        Button {
            objectName: "by-video"
            Layout.fillWidth: true
            visible: dialog.form.videoButton
            kind: Button.Gold
            glyph: "video"
            text: "رایگان با ویدیو"
            onTapped: dialog.form.Video_Submit()
        }
    }
}
