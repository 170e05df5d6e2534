import QtQuick
import Velquarin

// The picked competition's sections in full, with a tab for each that its kind has.
Sheet {
    id: sheet

    readonly property var shown: Scene.CompetitionDataPanel
    readonly property var sections: [
        { key: "table", text: "جدول لیگ", view: "LeagueTable", offered: shown.league },
        { key: "groups", text: "گروه‌ها", view: "TournamentGroups", offered: shown.tournament },
        { key: "bracket", text: "جدول حذفی", view: "BracketView", offered: shown.knockout || shown.tournament },
        { key: "scorers", text: "گلزنان و پاسورها", view: "ScorerTables", offered: true },
    ]
    property string section

    function show(key) {
        section = key;
    }

    objectName: "competition-stats"
    open: section !== ""
    title: Scene.CompetitionTitlesHandler.competitionData
    onDismissed: section = ""

    tools: TabBar {
        tabs: sheet.sections.filter(section => section.offered)
        current: sheet.section
        onPicked: key => sheet.show(key)
    }

    Loader {
        anchors.fill: parent
        source: sheet.open ? sheet.sections.find(section => section.key === sheet.section).view + ".qml" : ""
    }
}
