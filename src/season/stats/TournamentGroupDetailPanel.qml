import QtQuick
import QtQuick.Layouts
import Velquarin

// One group's full table. It is open while it has a `group`.
Dialog {
    id: dialog

    property var group: null

    objectName: "group-detail"
    open: group !== null
    title: group?.name ?? ""
    panelWidth: 1000
    onDismissed: group = null

    StandingTable {
        Layout.fillWidth: true
        Layout.maximumHeight: 520
        rows: dialog.group?.rows ?? []
    }
}
