import QtQuick
import QtQuick.Layouts
import Velquarin

// The details screen's level, experience and way to the next point of overall, with the buttons that buy experience.
Panel {
    id: level

    readonly property var details: Scene.PlayerDetailsManager

    component Reading: RowLayout {
        property alias caption: captionLabel.text
        property alias text: figure.text

        spacing: Theme.gap

        Label {
            id: captionLabel
            color: Theme.quiet
        }

        Label {
            id: figure
            size: Theme.strong
            bold: true
            markup: true
        }
    }

    implicitHeight: column.implicitHeight + 2 * Theme.space

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.space
        spacing: Theme.gap

        RowLayout {
            Reading { objectName: "level"; caption: "سطح"; text: level.details.currentLevel }
            Item { Layout.fillWidth: true }
            Reading { objectName: "xp"; caption: "تجربه"; text: level.details.currentXp }
        }

        RowLayout {
            Reading { caption: "قدرت"; text: level.details.currentOverall.upgradedOverall }
            Item { Layout.fillWidth: true }
            Reading { caption: "حداکثر قدرت"; text: level.details.playerMaxOverall }
        }

        RowLayout {
            spacing: Theme.gap

            Label {
                text: "تا قدرت بعدی"
                color: Theme.quiet
            }

            ProgressBar {
                Layout.fillWidth: true
                value: level.details.overallFill

                Behavior on value {
                    NumberAnimation { duration: Theme.fade }
                }
            }
        }

        Label {
            Layout.fillWidth: true
            visible: level.details.isPlayer
            text: level.details.canUpgrade ? "تمرین: هر توکن، یک تجربه" : "به بالاترین سطح رسیده است"
            color: level.details.canUpgrade ? Theme.lime : Theme.gold
            bold: true
            align: Label.Center
        }

        RowLayout {
            visible: level.details.isPlayer
            enabled: level.details.canUpgrade
            spacing: Theme.gap

            Repeater {
                model: level.details.trainingButton

                UpgradePlayerController {
                    required property int modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    totalXP: modelData
                }
            }
        }
    }
}
