import QtQuick
import Velquarin

// Marks the card of the league that the user is signed up in.
Chip {
    required property string type

    objectName: "signed-up"
    visible: type === Scene.LeagueSelection.signedUpIn
    glyph: "check"
    text: "لیگ فعلی"
    size: Theme.small
    tint: Theme.lime
    filled: true
}
