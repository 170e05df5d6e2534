import QtQuick
import Velquarin

// The squad's total, to hold against what the league cards ask.
Chip {
    glyph: "shield"
    text: "قدرت کل شما: " + Scene.LeagueSelection.squadOverall
    size: Theme.strong
    tint: Theme.lime
}
