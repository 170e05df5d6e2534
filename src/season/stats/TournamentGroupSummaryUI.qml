import QtQuick
import Velquarin

// A group's teams and their points.
StatsCard {
    required property var group

    title: group.name ?? ""
    rows: group.rows
    mostRows: group.rows.length
    delegate: StandingRowUI { miniVersion: true }
}
