import QtQuick
import QtQuick.Layouts
import Velquarin

// Asks for a phone number or an address and, once its `form` shows `verifyPanel`, for the code that was sent there.
Dialog {
    id: dialog

    // A component with `input` and `Close`; and, if it sends a code, `verifyPanel`, `verifyInput` and `Verify`.
    required property var form
    property bool byEmail: false
    property alias notice: note.text
    property string action: "ارسال کد تایید"

    readonly property bool verifying: form.verifyPanel ?? false

    signal submitted

    // A Persian keyboard types Persian digits.
    function withLatinDigits(text) {
        return text.replace(/[۰-۹]/g, digit => "۰۱۲۳۴۵۶۷۸۹".indexOf(digit));
    }

    panelWidth: 700
    onDismissed: form.Close()

    RowLayout {
        spacing: Theme.space

        GlyphBadge {
            name: dialog.byEmail ? "mail" : "phone"
            size: 80
        }
        Label {
            id: note

            Layout.fillWidth: true
            color: Theme.quiet
            wrap: true
        }
    }
    RowLayout {
        spacing: Theme.space

        TextField {
            objectName: "contact"
            Layout.fillWidth: true
            ltr: true
            maximumLength: 254
            placeholder: dialog.byEmail ? "نشانی ایمیل" : "شماره تلفن همراه"
            inputMethodHints: dialog.byEmail ? Qt.ImhEmailCharactersOnly : Qt.ImhDialableCharactersOnly
            text: dialog.form.input
            onEdited: text => dialog.form.input = dialog.withLatinDigits(text)
            onAccepted: dialog.submitted()
        }
        Button {
            objectName: "resend"
            visible: dialog.verifying
            glyph: "refresh"
            text: "ارسال دوباره"
            onTapped: dialog.submitted()
        }
    }
    TextField {
        objectName: "code"
        Layout.fillWidth: true
        visible: dialog.verifying
        ltr: true
        maximumLength: 12
        placeholder: "کد تایید ارسال‌شده را وارد کنید"
        inputMethodHints: Qt.ImhDigitsOnly
        text: dialog.form.verifyInput ?? ""
        onEdited: text => dialog.form.verifyInput = dialog.withLatinDigits(text)
        onAccepted: dialog.form.Verify()
    }
    Button {
        objectName: "submit"
        Layout.fillWidth: true
        kind: Button.Primary
        text: dialog.verifying ? "تایید کد" : dialog.action
        onTapped: dialog.verifying ? dialog.form.Verify() : dialog.submitted()
    }
}
