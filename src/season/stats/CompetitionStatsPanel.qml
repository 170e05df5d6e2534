import QtQuick
import QtQuick.Layouts
import Velquarin

// The menu of the season's competitions above a glance at the picked one. Each card opens its section in full.
Item {
    id: panel

    readonly property var shown: Scene.CompetitionDataPanel
    readonly property var menu: Scene.CompetitionMenuButtonManager

    // Names and crests may have changed on another screen.
    onVisibleChanged: menu.Refresh()
    Component.onCompleted: menu.Refresh()

    EmptyState {
        objectName: "noLeagueMessage"
        anchors.centerIn: parent
        visible: panel.menu.items.count === 0
        glyph: "table"
        text: "هنوز در رقابتی شرکت نکرده‌اید"
        hint: "با شرکت در یک لیگ، جدول و آمار آن اینجا نمایش داده می‌شود."
    }
    ColumnLayout {
        anchors.fill: parent
        visible: panel.menu.items.count > 0
        spacing: Theme.gap

        TabBar {
            objectName: "competitions"
            Layout.maximumWidth: panel.width
            tabs: panel.menu.items
            current: panel.menu.current
            onPicked: key => panel.menu.Select(key)
        }
        RowLayout {
            spacing: Theme.space

            StatsCard {
                section: "table"
                visible: panel.shown.league
                title: "جدول لیگ"
                rows: Scene.LeagueStandingsPanel.rows
                followsUser: true
                delegate: StandingRowUI { miniVersion: true }
                onTapped: details.show(section)
            }
            TournamentGroupSummaryUI {
                section: "groups"
                visible: panel.shown.tournament && Scene.BracketPanel.currentRoundName === ""
                group: Scene.TournamentGroupListPanel.userGroup
                onTapped: details.show(section)
            }
            Tile {
                objectName: "open-bracket"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: Scene.BracketPanel.currentRoundName !== ""
                tint: Theme.violet
                picture: Scene.CompetitionTitlesHandler.trophyIcon
                title: "جدول حذفی"
                note: Scene.BracketPanel.currentRoundName
                onTapped: details.show("bracket")
            }
            ColumnLayout {
                spacing: Theme.space

                StatsCard {
                    section: "goals"
                    title: "گلزنان برتر"
                    emptyText: "هنوز گلی زده نشده است"
                    emptyGlyph: "ball"
                    rows: Scene.GoalScorersPanel.rows
                    delegate: ScorerRowUI { miniVersion: true }
                    onTapped: details.show("scorers")
                }
                StatsCard {
                    section: "assists"
                    title: "پاسورهای برتر"
                    emptyText: "هنوز پاس گلی داده نشده است"
                    emptyGlyph: "boot"
                    rows: Scene.AssistProvidersPanel.rows
                    delegate: ScorerRowUI { miniVersion: true }
                    onTapped: details.show("scorers")
                }
            }
        }
    }
    CompetitionStatsSheet { id: details }
}
