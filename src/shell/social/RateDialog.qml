import QtQuick
import QtQuick.Layouts
import Velquarin

Dialog {
    objectName: "rate"
    title: "از بازی لذت می‌بری؟"
    onDismissed: Scene.AppReviewManager.Close()

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: 5

            Glyph {
                name: "star"
                size: 80
                color: Theme.gold
            }
        }
    }
    Label {
        Layout.fillWidth: true
        text: "امتیاز تو در فروشگاه به ما کمک می‌کند بازی را بهتر کنیم."
        color: Theme.quiet
        align: Label.Center
        wrap: true
    }
    RowLayout {
        spacing: Theme.space

        Button {
            objectName: "yes"
            Layout.fillWidth: true
            kind: Button.Primary
            text: "بله، امتیاز می‌دهم"
            onTapped: Scene.AppReviewManager.OnYesClicked()
        }
        Button {
            objectName: "no"
            Layout.fillWidth: true
            text: "نه چندان"
            onTapped: Scene.AppReviewManager.OnNoClicked()
        }
    }
}
