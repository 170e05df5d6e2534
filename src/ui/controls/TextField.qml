import QtQuick
import Velquarin

// One line of input. Bind `text` to a view state's field, and store into that field in `onEdited`.
Rectangle {
    id: field

    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias readOnly: input.readOnly
    readonly property alias typing: input.activeFocus
    // For phone numbers, codes and e-mail addresses.
    property bool ltr: false

    signal edited(string text)
    signal accepted

    implicitWidth: 400
    implicitHeight: Theme.touch
    radius: Theme.smallRadius
    color: Theme.well
    border.color: input.activeFocus ? Theme.lime : Theme.edgeBright
    border.width: 2

    Label {
        id: hint

        anchors.fill: parent
        anchors.margins: Theme.space
        visible: input.text === ""
        color: Qt.alpha(Theme.quiet, 0.75)
        size: 22
    }
    TextInput {
        id: input

        anchors.fill: parent
        leftPadding: Theme.space
        rightPadding: Theme.space
        LayoutMirroring.enabled: false
        horizontalAlignment: field.ltr ? TextInput.AlignLeft : TextInput.AlignRight
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Theme.blue
        font.pixelSize: Theme.strong
        clip: true
        Accessible.name: hint.text
        onTextEdited: field.edited(text)
        onAccepted: field.accepted()
    }
}
