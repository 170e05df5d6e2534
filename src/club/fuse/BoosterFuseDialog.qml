import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of BoosterFuseManager.
Dialog {
    id: dialog

    readonly property var fuse: Scene.BoosterFuseManager
    readonly property string rule: `سه بازیکن ${fuse.cardType} با حداکثر قدرت ${fuse.maxOverall}`

    objectName: "booster-fuse"
    title: "باز کردن جایگاه بوستر"
    panelWidth: 1000
    onDismissed: fuse.Close()

    Label {
        Layout.fillWidth: true
        text: `${dialog.rule} از تیم شما حذف می‌شوند و یک جایگاه بوستر باز می‌شود.`
        size: 22
        color: Theme.quiet
        align: Label.Center
        wrap: true
    }
    RowLayout {
        spacing: Theme.space

        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: 304

            FuseSlots {
                anchors.centerIn: parent
                picker: Scene.BoosterFuseSelectPlayerManager
                emptyHint: `به ${dialog.rule} نیاز دارید.`
            }
        }
        Glyph {
            name: "chevron-left"
            size: 56
            color: Theme.lime
        }
        PlayerCardController {
            Layout.preferredWidth: 216
            Layout.preferredHeight: 302
            card: dialog.fuse.mainCard
            opensDetails: false
        }
    }
    Button {
        objectName: "submit-fuse"
        Layout.fillWidth: true
        Layout.preferredHeight: 72
        enabled: dialog.fuse.submitButton
        kind: Button.Primary
        text: enabled ? "باز کردن جایگاه" : "سه بازیکن انتخاب کنید"
        onTapped: dialog.fuse.SubmitFuse()
    }
}
