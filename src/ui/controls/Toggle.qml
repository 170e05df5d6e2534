import QtQuick
import Velquarin

// A switch. It shows `checked`, and leaves changing it to whoever hears `tapped`.
TapArea {
    id: toggle

    property bool checked: false

    implicitWidth: 88
    implicitHeight: Theme.touch
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    Rectangle {
        anchors.centerIn: parent
        width: 80
        height: 44
        radius: 22
        color: toggle.checked ? Theme.lime : Theme.well
        border.color: toggle.checked ? Theme.lime : Theme.edgeBright

        Rectangle {
            x: toggle.checked ? 5 : parent.width - width - 5
            y: 5
            width: 34
            height: 34
            radius: 17
            color: toggle.checked ? Theme.ink : Theme.quiet

            Behavior on x {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
}
