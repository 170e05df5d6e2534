import QtQuick
import Velquarin

// An eleven on the pitch. `cards` is a list of BoardCard; they are another club's unless `cardView` says otherwise.
PitchGrass {
    id: pitch

    property alias cards: spots.model
    // Draws one card; its parent has the `card` and the size.
    property Component cardView: PlayerCardController {
        width: parent.width
        card: parent.card
        isPlayer: false
    }

    // The largest size at which no two cards overlap: Formation::CardWidth and CardHeight.
    readonly property int cardWidth: Math.min(width * 0.104, height * 0.3 / 1.4)

    Repeater {
        id: spots

        Loader {
            required property var modelData
            required property int index
            readonly property var card: modelData.card
            property real along: modelData.spot.x
            property real across: modelData.spot.y

            objectName: "slot-" + index
            x: Math.round(along * pitch.width - width / 2)
            y: Math.round(across * pitch.height - height / 2)
            width: pitch.cardWidth
            height: width * 1.4
            sourceComponent: pitch.cardView

            Behavior on along {
                NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic }
            }

            Behavior on across {
                NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic }
            }
        }
    }
}
