import QtQuick
import Velquarin

// The strip of LocalNotificationManager. It takes no input, so the game goes on beneath it.
Item {
    id: toast

    readonly property var notice: Scene.LocalNotificationManager
    readonly property color tint: ({ Success: Theme.good, Warning: Theme.gold, Error: Theme.danger })[notice.kind]

    Rectangle {
        objectName: "toast"
        anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: row.width + 2 * Theme.margin
        height: row.height + 36
        radius: Theme.radius
        color: Theme.night
        border.color: toast.tint
        border.width: 2

        Row {
            id: row

            anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
            spacing: 12

            Glyph {
                anchors.verticalCenter: parent.verticalCenter
                name: toast.notice.kind === "Success" ? "check" : "warning"
                color: toast.tint
            }
            Label {
                width: Math.min(Math.max(implicitWidth, 240), 880)
                text: toast.notice.message
                size: Theme.strong
                color: toast.tint
                wrap: true
                markup: true
            }
        }
        ProgressBar {
            anchors { left: row.left; right: row.right; bottom: parent.bottom; bottomMargin: 10 }
            height: 5
            value: toast.notice.fill
            tint: toast.tint
        }
        CanvasSmoothActivator {}
    }
}
