pragma Singleton
import QtQuick

// The figures between a team's name and its points, for the rows and their heading alike.
QtObject {
    readonly property int width: 64
    readonly property var figures: [
        { field: "totalGame", title: "بازی" },
        { field: "won", title: "برد" },
        { field: "draw", title: "مساوی" },
        { field: "lost", title: "باخت" },
        { field: "goalsFor", title: "زده" },
        { field: "goalsAgainst", title: "خورده" },
        { field: "goalDifference", title: "تفاضل" },
    ]
}
