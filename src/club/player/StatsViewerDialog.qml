import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of StatsViewer.
Dialog {
    id: dialog

    readonly property var viewer: Scene.StatsViewer

    objectName: "stats-viewer"
    title: viewer.titleTxt
    onDismissed: viewer.Close()

    StatBonuses {
        Layout.fillWidth: true
        items: dialog.viewer.items
        targets: dialog.viewer.targetTxt ? dialog.viewer.targets : []
    }

    Button {
        objectName: "accept"
        Layout.fillWidth: true
        visible: dialog.viewer.accept
        kind: Button.Primary
        text: "تایید"
        onTapped: dialog.viewer.Close()
    }
}
