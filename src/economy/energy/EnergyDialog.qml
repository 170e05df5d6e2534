import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of BuyEnergyManager.
Dialog {
    id: dialog

    readonly property var refill: Scene.BuyEnergyManager
    readonly property var counter: Scene.EnergyManager
    readonly property bool isFull: counter.energy >= counter.energyMax

    objectName: "refill"
    title: isFull ? "انرژی شما کامل است" : counter.energy < counter.energyCost ? "انرژی کافی ندارید" : "انرژی"
    onDismissed: refill.Close()

    Picture {
        Layout.alignment: Qt.AlignHCenter
        size: 128
        key: "icons/Energy"
    }
    EnergyPips {
        Layout.alignment: Qt.AlignHCenter
        pipHeight: 56
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: !dialog.isFull && dialog.counter.timerTxt !== ""
        spacing: 12

        Label {
            text: "انرژی بعدی تا"
            color: Theme.quiet
        }
        Chip {
            glyph: "clock"
            text: dialog.counter.timerTxt
            ltr: true
            tint: Theme.gold
        }
    }
    Label {
        objectName: "maxFill"
        Layout.fillWidth: true
        // The limit comes before the count.
        text: dialog.refill.maxFill.replace(/(\d+)\/(\d+)$/, "$2 از $1")
        markup: true
        wrap: true
        align: Label.Center
    }
    Button {
        objectName: "buy"
        Layout.fillWidth: true
        enabled: !dialog.isFull
        kind: Button.Primary
        text: "پر کردن انرژی"
        priceType: "Gem"
        price: dialog.refill.refillCost
        onTapped: dialog.refill.BuyEnergy()
    }
}
