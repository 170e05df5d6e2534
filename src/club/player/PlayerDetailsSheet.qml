import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of PlayerDetailsManager: the card, its radar and level, and its stats.
Sheet {
    id: sheet

    readonly property var details: Scene.PlayerDetailsManager

    objectName: "details"
    title: details.currentPlayerCard.playerName
    onDismissed: details.ActivePanel(false)

    tools: [
        ResourceCounter { type: "TToken"; visible: sheet.details.isPlayer },
        ResourceCounter { type: "Coin"; visible: sheet.details.isPlayer }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.space

        PlayerSummary {
            Layout.fillHeight: true
            Layout.preferredWidth: 304
        }

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 352
            spacing: Theme.space

            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true

                UIRadarChartPro {
                    anchors.fill: parent
                    chart: sheet.details.radar
                }
            }

            PlayerLevel { Layout.fillWidth: true }
        }

        PlayerStatsPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
