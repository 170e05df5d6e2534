import QtQuick
import QtQuick.Layouts
import Velquarin

Dialog {
    objectName: "inbox"
    title: "پیام‌ها"
    panelWidth: 1080
    panelHeight: 656
    onDismissed: Scene.ServerMessagesManager.Active(false)

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollList {
            id: list

            anchors.fill: parent
            model: Scene.ServerMessagesManager.list
            delegate: ServerMessagesItem { width: list.width }
        }

        EmptyState {
            anchors.centerIn: parent
            visible: list.count === 0
            glyph: "inbox"
            text: "پیامی نداری"
            hint: "خبرها و جایزه‌های تازه به اینجا می‌رسند."
        }
    }
}
