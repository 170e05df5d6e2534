import QtQuick
import QtQuick.Layouts
import Velquarin

Dialog {
    id: dialog

    readonly property var picker: Scene.CampaignRewardManager
    readonly property real choiceWidth: 224

    objectName: "reward-picker"
    title: "جایزه‌ات را انتخاب کن"
    panelWidth: Math.min(1200, Math.max(2, picker.choices.count) * (choiceWidth + Theme.space) + 2 * Theme.space)
    onDismissed: picker.Close()

    ScrollList {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(dialog.panelWidth - 2 * Theme.margin,
                                        count * (dialog.choiceWidth + spacing) - spacing)
        Layout.preferredHeight: 328
        orientation: ListView.Horizontal
        spacing: Theme.space
        model: dialog.picker.choices

        delegate: PlayerSelectForCampaignReward {
            width: dialog.choiceWidth
            height: ListView.view.height
        }
    }

    Label {
        Layout.fillWidth: true
        visible: dialog.picker.matches > 0
        text: `با قرارداد ${dialog.picker.matches} مسابقه`
        color: Theme.quiet
        align: Label.Center
    }

    Button {
        objectName: "select"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        enabled: dialog.picker.selected >= 0
        kind: Button.Primary
        text: "دریافت جایزه"
        onTapped: dialog.picker.Select()
    }
}
