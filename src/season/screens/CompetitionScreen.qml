import QtQuick
import Velquarin

// The season: the next match beside the competitions' tables, or the league cards when there is no season yet.
Page {
    id: screen

    readonly property bool hasSeason: !Scene.LeagueCompetitionManager.signupPanel

    title: hasSeason ? "مسابقات" : "لیگ خود را انتخاب کنید"
    tools: [
        Button {
            objectName: "analyze"
            visible: screen.hasSeason
            glyph: "chart"
            text: "اتاق آنالیز"
            size: Theme.body
            alert: Scene.AnalyzeAlert.active
            onTapped: Scene.AnalyzeManager.Open()
        },
        ResourceCounter { type: "AnalyzeToken"; visible: screen.hasSeason },
        Button {
            objectName: "fixtures"
            visible: screen.hasSeason
            glyph: "calendar"
            text: "برنامه بازی‌ها"
            size: Theme.body
            onTapped: Scene.UserMatchesListPanel.Open()
        },
        EnergyCounter { visible: screen.hasSeason },
        SquadPowerChip {
            anchors.verticalCenter: parent.verticalCenter
            visible: !screen.hasSeason
        }
    ]

    Loader {
        anchors.fill: parent
        sourceComponent: screen.hasSeason ? season : leagues
    }
    Component {
        id: season

        Item {
            NextMatchCard {
                id: nextMatch

                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: 440
                onNewSeasonWanted: Scene.LeagueCompetitionManager.OfferLeagues()
            }
            CompetitionStatsPanel {
                anchors { fill: parent; leftMargin: nextMatch.width + Theme.space }
            }
        }
    }
    Component {
        id: leagues

        LeagueCards {}
    }

    Loader {
        active: screen.hasSeason && Scene.LeagueCompetitionManager.leaguesPanel
        sourceComponent: Sheet {
            title: "لیگ فصل جدید را انتخاب کنید"
            tools: SquadPowerChip {}
            onDismissed: Scene.LeagueCompetitionManager.CloseLeagues()

            LeagueCards { anchors.fill: parent }
        }
    }
    Loader {
        active: Scene.LeagueCompetitionManager.panel
        sourceComponent: JoinLeagueDialog {}
    }
    Loader {
        active: Scene.UserMatchesListPanel.panel
        sourceComponent: FixturesSheet {}
    }
    Loader {
        active: Scene.AnalyzeManager.panel
        sourceComponent: AnalyzeSheet {}
    }
}
