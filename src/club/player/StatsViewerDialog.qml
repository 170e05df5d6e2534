import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of StatsViewer: what the slot holds, and beside it what may be bought for it.
Dialog {
    id: dialog

    readonly property var viewer: Scene.StatsViewer

    objectName: "stats-viewer"
    title: viewer.titleTxt
    panelWidth: viewer.accept || viewer.items.count === 0 ? 680 : 1184
    onDismissed: viewer.Close()

    RowLayout {
        spacing: Theme.margin

        ColumnLayout {
            Layout.fillHeight: false
            Layout.preferredWidth: 1
            visible: dialog.viewer.items.count > 0
            spacing: Theme.space

            AddOnEmblem {
                Layout.alignment: Qt.AlignHCenter
                icon: dialog.viewer.icon
            }

            StatBonuses {
                Layout.fillWidth: true
                items: dialog.viewer.items
                targets: dialog.viewer.targetTxt ? dialog.viewer.targets : []
            }
        }

        AddOnShopPanel {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 528
            visible: !dialog.viewer.accept
            random: dialog.viewer.booster ? Scene.BoosterRandomManager : Scene.SkillRandomManager
            select: dialog.viewer.booster ? Scene.BoosterSelectManager : Scene.SkillSelectManager
        }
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
