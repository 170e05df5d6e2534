import QtQuick
import QtQuick.Layouts
import Velquarin

// The booster or the skill section of a card's details.
ColumnLayout {
    id: section

    // PlayerBoosterManager or PlayerSkillManager.
    required property var list
    // AddBoosterButtonManager or AddSkillButtonManager.
    required property var addButton
    readonly property string noun: list.noun

    spacing: Theme.gap

    Label {
        Layout.fillWidth: true
        // The title comes with its brackets and numbers backwards.
        text: section.list.title.replace(/\) (\d+)\/(\d+) \(/, "($2 از $1)")
        size: Theme.strong
        bold: true
    }
    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !empty.visible
        spacing: Theme.gap

        Repeater {
            model: section.list.items

            PlayerAddOnItem {
                width: section.width
                onTapped: section.list.OpenSlot(modelData.slotId)
            }
        }
        Button {
            objectName: "add-slot"
            width: section.width
            visible: section.list.addButton
            kind: Button.Gold
            glyph: "plus"
            text: `جایگاه ${section.noun} جدید`
            onTapped: section.addButton.AddSlot()
        }
    }
    TapArea {
        id: empty

        objectName: "slot-notice"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: section.list.items.count === 0 && (section.list.notice || section.list.noItemText)
        enabled: section.list.notice
        onTapped: section.list.Notice()

        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            glyph: section.list.notice ? "lock" : "info"
            text: section.list.notice ? `این کارت جایگاه ${section.noun} ندارد` : `این بازیکن ${section.noun} ندارد`
        }
    }
}
