import QtQuick
import Velquarin

// Marks the card of the league that the user is signed up in. It is made on that card only.
Loader {
    required property string type

    active: type === Scene.LeagueSelection.signedUpIn
    sourceComponent: Chip {
        objectName: "signed-up"
        glyph: "check"
        text: "لیگ فعلی"
        size: Theme.small
        tint: Theme.lime
        filled: true
    }
}
