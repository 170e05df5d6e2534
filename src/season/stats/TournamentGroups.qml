import QtQuick
import QtQuick.Layouts
import Velquarin

// A summary of every group. A tap on one opens its full table.
ScrollGrid {
    id: grid

    minimumCellWidth: width / 4 - 1
    cellHeight: Math.floor(height / 2)
    model: Scene.TournamentGroupListPanel.groups

    delegate: Item {
        id: summary

        required property var modelData

        width: grid.cellWidth
        height: grid.cellHeight

        TournamentGroupSummaryUI {
            anchors { fill: parent; margins: 6 }
            section: "group"
            group: summary.modelData
            onTapped: detailPanel.group = group
        }
    }

    TournamentGroupDetailPanel { id: detailPanel }
}
