import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of AddOnSuccessPanel.
Dialog {
    id: dialog

    readonly property var panel: Scene.AddOnSuccessPanel

    objectName: "add-on"
    title: panel.titleTxt
    onDismissed: panel.Close()

    AddOnEmblem {
        Layout.alignment: Qt.AlignHCenter
        icon: dialog.panel.addOn.icon
    }
    StatBonuses {
        Layout.fillWidth: true
        items: dialog.panel.items
        targets: dialog.panel.addOn.targets
    }
    Button {
        objectName: "accept"
        Layout.fillWidth: true
        kind: Button.Primary
        text: "تایید"
        onTapped: dialog.panel.Close()
    }
}
