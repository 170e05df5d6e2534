import QtQuick
import Velquarin

Item {
    ScrollList {
        id: list

        anchors.fill: parent
        openingIndex: Scene.TaskManager.focus
        model: Scene.TaskManager.list
        delegate: TaskItem { width: list.width }
    }

    EmptyState {
        anchors.centerIn: parent
        visible: list.count === 0
        glyph: "target"
        text: "امروز ماموریتی نداری"
        hint: "فردا دوباره سر بزن."
    }
}
