import QtQuick
import QtQuick.Layouts
import Velquarin

Dialog {
    id: dialog

    readonly property var sale: Scene.SellPlayerManager

    objectName: "sale"
    title: "فروش بازیکن"
    panelWidth: 720
    onDismissed: sale.Close()

    RowLayout {
        spacing: Theme.margin

        PlayerCardController {
            Layout.preferredWidth: 180
            Layout.preferredHeight: 252
            card: dialog.sale.playerCardController
            opensDetails: false
        }

        Label {
            objectName: "description"
            Layout.fillWidth: true
            text: dialog.sale.description
            size: Theme.strong
            align: Label.Center
            wrap: true
            markup: true
        }
    }

    RowLayout {
        spacing: Theme.space

        Button {
            objectName: "confirm"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: Button.Danger
            text: "فروش"
            onTapped: dialog.sale.Accept()
        }

        Button {
            objectName: "cancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "انصراف"
            onTapped: dialog.sale.Close()
        }
    }
}
