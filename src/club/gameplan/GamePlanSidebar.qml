import QtQuick
import QtQuick.Layouts
import Velquarin

// Beside the pitch: the team's strength, the ways to its formation, tactic and head coach, and the refill.
ColumnLayout {
    spacing: Theme.gap

    TeamStrength {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    GamePlanRow {
        objectName: "formation"
        caption: "چیدمان"
        text: Scene.FormationVisual.formationText
        onTapped: Scene.FormationManager.ActivePanel(true)
    }

    GamePlanRow {
        objectName: "tactic"
        caption: "تاکتیک"
        text: Scene.TacticVisual.tacticTxt
        onTapped: Scene.TacticManager.ActivePanel(true)
    }

    GamePlanRow {
        objectName: "head-coach"
        caption: "سرمربی"
        text: Scene.HeadcoachManager.onDuty ? Scene.HeadcoachManager.member.staffName : "بدون سرمربی"
        onTapped: Scene.StaffListManager.OpenFromFormation("HeadCoach")

        StaffSmallItem {
            member: Scene.HeadcoachManager.member
            size: 60
            showsName: false
            opacity: Scene.HeadcoachManager.onDuty ? 1 : 0.35
        }

        Rectangle {
            objectName: "coach-boost"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            width: 56
            height: 24
            radius: 12
            visible: Scene.HeadcoachOverall.panel
            color: Theme.night
            border.color: Theme.lime

            Label {
                anchors.centerIn: parent
                text: Scene.HeadcoachOverall.overall
                size: 34
                scale: 0.55
                color: Theme.lime
                bold: true
                markup: true
            }
        }
    }

    Button {
        objectName: "refill-all"
        Layout.fillWidth: true
        Layout.preferredHeight: 76
        enabled: Scene.ReviveFormationStamina.energyPanel
        kind: Button.Primary
        glyph: enabled ? "bolt" : "check"
        text: enabled ? "بازیابی انرژی" : "تیم سرحال است"
        onTapped: Scene.ReviveFormationStamina.IncreaceAll()
    }
}
