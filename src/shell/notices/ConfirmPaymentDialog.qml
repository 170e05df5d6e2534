import QtQuick
import QtQuick.Layouts
import Velquarin

Dialog {
    id: dialog

    readonly property var payment: Scene.ConfirmPaymentManager
    readonly property bool isFree: payment.price === 0

    // A free opening of a pack is no payment.
    title: dialog.isFree ? "تایید" : "تایید پرداخت"
    onDismissed: payment.Cancel()

    Label {
        Layout.fillWidth: true
        text: dialog.payment.description
        size: Theme.strong
        align: Label.Center
        wrap: true
        markup: true
    }
    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 128

        Amount {
            objectName: "price"
            anchors.centerIn: parent
            visible: !dialog.isFree
            type: dialog.payment.priceType
            value: dialog.payment.price
            size: Theme.hero
            color: Theme.gold
        }
        Label {
            objectName: "free"
            anchors.centerIn: parent
            visible: dialog.isFree
            text: "رایگان"
            size: Theme.hero
            bold: true
            color: Theme.lime
        }
    }
    Row {
        objectName: "balance"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -Theme.gap
        Layout.bottomMargin: -Theme.gap
        visible: dialog.payment.priceType !== "Energy" && !dialog.isFree
        spacing: Theme.gap

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: "موجودی شما:"
            color: Theme.quiet
        }
        ResourceCounter {
            type: dialog.payment.priceType
            showsGains: false
        }
    }
    RowLayout {
        spacing: Theme.space
        enabled: !dialog.payment.pending

        Button {
            objectName: "confirm"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: Button.Primary
            text: "تایید"
            onTapped: dialog.payment.Confirm()
        }
        Button {
            objectName: "cancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "انصراف"
            onTapped: dialog.payment.Cancel()
        }
    }
}
