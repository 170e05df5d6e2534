import QtQuick
import QtQuick.Layouts
import Velquarin

Panel {
    id: tab

    readonly property var promo: Scene.PromoCodeManager

    tint: Qt.darker(Theme.violet, 1.3)

    ColumnLayout {
        anchors.centerIn: parent
        width: 600
        spacing: Theme.space

        GlowingCrest {
            Layout.alignment: Qt.AlignHCenter
            key: "art/gift"
            size: 208
        }

        Label {
            Layout.fillWidth: true
            text: "کد هدیه داری؟"
            size: Theme.title
            bold: true
            align: Label.Center
        }

        Label {
            Layout.fillWidth: true
            text: "کدهای هدیه در پیام‌ها، رویدادها و کانال‌های بازی منتشر می‌شوند. هر کد را یک بار می‌توانی استفاده کنی."
            color: Theme.quiet
            align: Label.Center
            wrap: true
        }

        CodeEntry {
            objectName: "promo"
            placeholder: "کد هدیه"
            text: tab.promo.input
            onEdited: text => tab.promo.input = text
            onSubmitted: tab.promo.Submit()
        }
    }
}
