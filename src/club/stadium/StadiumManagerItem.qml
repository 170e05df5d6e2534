import QtQuick
import Velquarin

// One cell of the stadium list.
TapArea {
    id: cell

    required property var modelData

    objectName: "stadium-" + modelData.id
    pressedScale: 0.98
    Accessible.name: modelData.stadiumName
    onTapped: Scene.StadiumManager.OnItemClickHandler(modelData.id)

    StadiumBanner {
        anchors.fill: parent
        anchors.margins: Theme.gap
        stadium: cell.modelData
        highlighted: cell.modelData.selected

        Chip {
            visible: cell.modelData.isOwned
            text: cell.modelData.selected ? "ورزشگاه خانگی" : "خریداری شده"
            glyph: cell.modelData.selected ? "home" : "check"
            tint: Theme.lime
            filled: cell.modelData.selected
        }
        Amount {
            visible: !cell.modelData.isOwned
            type: "Coin"
            value: cell.modelData.price
            color: Theme.gold
        }
    }
    Chip {
        anchors { top: parent.top; right: parent.right; margins: 20 }
        text: String(cell.modelData.capacity)
        glyph: "fans"
        tint: Theme.text
    }
}
