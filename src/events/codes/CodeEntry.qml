import QtQuick
import QtQuick.Layouts
import Velquarin

// The field for a code, beside the button that submits it.
RowLayout {
    id: entry

    property alias text: field.text
    property alias placeholder: field.placeholder

    signal edited(string text)
    signal submitted

    spacing: 12

    TextField {
        id: field

        objectName: "code"
        Layout.fillWidth: true
        ltr: true
        maximumLength: 32
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
        opacity: enabled ? 1 : 0.6
        onEdited: text => entry.edited(text)
        onAccepted: entry.submitted()
    }

    Button {
        objectName: "submit"
        Layout.preferredWidth: 168
        enabled: entry.enabled
        kind: Button.Primary
        text: "ثبت کد"
        onTapped: entry.submitted()
    }
}
