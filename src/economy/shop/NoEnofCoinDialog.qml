import QtQuick
import QtQuick.Layouts
import Velquarin

Dialog {
    objectName: "not-enough-gems"
    title: "کوین کافی نداری!"
    onDismissed: Scene.NoEnofCoinManager.Close()

    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 180
        key: "offers/Gem-4"
    }

    Label {
        Layout.fillWidth: true
        // Black would be lost on the dark panel.
        text: Scene.NoEnofCoinManager.desc.replace("=black", "=yellow")
        size: Theme.strong
        align: Label.Center
        wrap: true
        markup: true
    }

    Button {
        objectName: "go-to-shop"
        Layout.fillWidth: true
        kind: Button.Primary
        text: "رفتن به فروشگاه"
        onTapped: Scene.NoEnofCoinManager.GoToShop()
    }
}
