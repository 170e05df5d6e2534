import QtQuick
import Velquarin

// A participant of a raid, given as a FootballRaidLeaderboardItem.
ManagerRow {
    required property var entry

    managerId: entry.deviceId
    rank: entry.pos
    crest: entry.teamLogo
    name: entry.playerName
    teamName: entry.teamName
    isPlayer: entry.isPlayer
}
