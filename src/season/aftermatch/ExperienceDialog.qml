import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of MatchSquadExpManager.
Dialog {
    id: dialog

    readonly property var report: Scene.MatchSquadExpManager
    readonly property int perRow: 6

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

                Label {
                    required property int index
                    required property var modelData

                    text: ["دروازه‌بان", "مدافع", "هافبک", "مهاجم"][index] + " +" + modelData
                    color: Theme.quiet
                }
            }
        }
    }
    // Two rows, the shorter one centred under the other.
    GridLayout {
        Layout.alignment: Qt.AlignHCenter
        columnSpacing: 0
        rowSpacing: Theme.space

        Repeater {
            model: dialog.report.playersList

            MatchSquadExpItem {
                required property int index

                Layout.row: index < dialog.perRow ? 0 : 1
                Layout.column: 2 * (index % dialog.perRow) + Layout.row
                Layout.columnSpan: 2
                Layout.preferredWidth: 176
            }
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
