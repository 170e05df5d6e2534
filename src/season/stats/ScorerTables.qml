import QtQuick
import QtQuick.Layouts
import Velquarin

// The top scorers beside the top assist providers.
RowLayout {
    spacing: Theme.space

    component Leaders: Panel {
        property alias glyph: empty.glyph
        property alias title: heading.text
        property alias emptyText: empty.text
        property alias rows: list.model

        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            id: titleRow

            anchors { top: parent.top; left: parent.left; margins: Theme.space }
            spacing: Theme.gap

            Glyph {
                name: empty.glyph
                color: Theme.gold
            }
            Label {
                id: heading

                size: Theme.strong
                bold: true
            }
        }
        EmptyState {
            id: empty

            anchors.centerIn: parent
            visible: list.count === 0
        }
        ScrollList {
            id: list

            readonly property int rowHeight: 72

            anchors { top: titleRow.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            anchors.margins: Theme.gap
            spacing: 0
            delegate: ScorerRowUI {}
        }
    }

    Leaders {
        objectName: "goal-scorers"
        glyph: "ball"
        title: "گلزنان برتر"
        emptyText: "هنوز گلی زده نشده است"
        rows: Scene.GoalScorersPanel.rows
    }
    Leaders {
        objectName: "assist-providers"
        glyph: "boot"
        title: "پاسورهای برتر"
        emptyText: "هنوز پاس گلی داده نشده است"
        rows: Scene.AssistProvidersPanel.rows
    }
}
