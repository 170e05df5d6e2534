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

        StatsCard {
            anchors { fill: parent; margins: 6 }
            section: "group"
            title: summary.modelData.name
            rows: summary.modelData.rows
            delegate: StandingRowUI { miniVersion: true }
            onTapped: detailPanel.group = summary.modelData
        }
    }

    TournamentGroupDetailPanel { id: detailPanel }
}
