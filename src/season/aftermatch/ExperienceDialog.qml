import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of MatchSquadExpManager.
Dialog {
    id: dialog

    readonly property var report: Scene.MatchSquadExpManager

    component Heading: Label { color: Theme.quiet }

    objectName: "experience"
    title: "پاداش مسابقه"
    panelWidth: 1120
    onDismissed: report.Close()

    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch

        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.margin

            Amount {
                objectName: "coins"
                type: "Coin"
                value: dialog.report.coin
            }
            Amount {
                type: "TToken"
                value: dialog.report.ttoken
            }
            Chip {
                objectName: "matchExp"
                glyph: "star"
                text: dialog.report.matchExp + " تجربه"
                tint: Theme.lime
            }
            Picture {
                visible: dialog.report.trainingCoachExp.count > 0
                key: "icons/TrainingCoach"
                size: 44
            }
            Repeater {
                model: dialog.report.trainingCoachExp

                Heading {
                    required property int index
                    required property var modelData

                    text: ["دروازه‌بان", "مدافع", "هافبک", "مهاجم"][index] + " +" + modelData
                }
            }
        }
    }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 6
        columnSpacing: Theme.gap
        rowSpacing: Theme.space
        verticalItemAlignment: Grid.AlignVCenter

        Repeater {
            model: dialog.report.playersList

            MatchSquadExpItem {}
        }
    }
    Button {
        objectName: "continue"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        kind: Button.Primary
        text: "ادامه"
        onTapped: dialog.dismissed()
    }
}
