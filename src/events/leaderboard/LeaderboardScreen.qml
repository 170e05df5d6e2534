import QtQuick
import QtQuick.Layouts
import Velquarin

// The boards of the leagues, beside the chosen league and the draw that its points lead to.
Page {
    id: screen

    readonly property var league: Scene.LeaderboardLeagueTypeMenuManager

    title: "رتبه‌بندی"
    tools: [
        TabBar {
            tabs: [
                { key: "Weekly", text: "هفتگی", picture: "medals/weekly" },
                { key: "Monthly", text: "ماهانه", picture: "medals/monthly" },
                { key: "Lifetime", text: "فصلی", picture: "medals/season" },
            ]
            current: Scene.LeaderboardPeriodTypeMenuManager.current
            onPicked: key => Scene.LeaderboardPeriodTypeMenuManager.SwitchCanvas(key)
        },
        Button {
            objectName: "history"
            glyph: "trophy"
            text: Scene.OfflineLeaderboardHistoryManager.title
            size: Theme.body
            onTapped: Scene.OfflineLeaderboardHistoryManager.GetLeaderboard()
        },
        Button {
            objectName: "rules"
            glyph: "info"
            text: "امتیازها"
            size: Theme.body
            onTapped: rules.active = true
        }
    ]

    ColumnLayout {
        id: side

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 420
        spacing: Theme.space

        TapArea {
            objectName: "choose-league"
            Layout.fillWidth: true
            implicitHeight: 160
            pressedScale: 0.98
            onTapped: screen.league.SetPanel(true)

            Panel {
                anchors.fill: parent
                tint: Theme.blue
            }
            RowLayout {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }

                GlowingCrest {
                    key: screen.league.logo
                    size: 92
                }
                Label {
                    Layout.fillWidth: true
                    text: screen.league.title
                    size: Theme.title
                    bold: true
                    fit: true
                }
                GlyphBadge {
                    name: "chevron-down"
                    size: 48
                }
            }
            Chip {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 12 }
                glyph: "clock"
                text: Scene.LeaderboardRemainingTime.remaining
                size: 18
                tint: Theme.gold
            }
        }
        LeaderboardDraw {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
    Panel {
        anchors { fill: parent; leftMargin: side.width + Theme.space }

        LeaderboardTable {
            anchors { fill: parent; margins: 12 }
            board: Scene.OfflineLeaderboardManager
            emptyHint: "در این لیگ بازی کنید و اولین نفر باشید."
        }
    }

    Loader {
        active: screen.league.panel
        sourceComponent: LeaderboardLeaguePicker {}
    }
    Loader {
        active: Scene.OfflineLeaderboardHistoryManager.panel
        sourceComponent: Dialog {
            objectName: "winners"
            title: Scene.OfflineLeaderboardHistoryManager.title + " · " + screen.league.title
            panelWidth: 860
            panelHeight: 660
            onDismissed: Scene.OfflineLeaderboardHistoryManager.Close()

            LeaderboardTable { board: Scene.OfflineLeaderboardHistoryManager }
        }
    }
    Loader {
        id: rules

        active: false
        sourceComponent: LeaderboardRules { onDismissed: rules.active = false }
    }
}
