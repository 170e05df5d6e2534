import QtQuick
import Velquarin

// The substitutes, in a row that scrolls when they are many.
Panel {
    id: bench

    required property DraggedCard hand
    // The counter's caption and its figures, which go on two lines here.
    readonly property var counter: Scene.GamePlanSquadManager.onBenchCounter.split(":")

    Column {
        id: heading
        objectName: "bench-counter"
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 132

        Label {
            width: parent.width
            text: bench.counter[0]
            bold: true
            wrap: true
            align: Label.Center
        }

        Label {
            width: parent.width
            height: 48
            text: (bench.counter[1] ?? "").trim()
            color: Theme.quiet
            markup: true
            align: Label.Center
        }
    }

    ScrollList {
        id: list
        objectName: "bench"
        anchors { left: heading.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        anchors { margins: 5; leftMargin: Theme.gap; rightMargin: 12 }
        orientation: ListView.Horizontal
        interactive: contentWidth > width
        spacing: 10
        // Make only the cards in sight, and the others as the bench scrolls.
        cacheBuffer: 0
        model: Scene.GamePlanSquadManager.OnBenchPlayers

        delegate: MovableCard {
            required property var modelData

            width: Math.floor(list.height / 1.4)
            card: modelData
            hand: bench.hand
            yieldsSideways: list.interactive
        }
    }
}
