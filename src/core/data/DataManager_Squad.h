#pragma once

#include "engine/tasks/Task.h"
#include "net/records/ClubRecords.h"

/// Announces changes of the squad, and reports it to the server.
class DataManager_Squad {
public:
    static bool IsMaxPlayer();

    /// Lets every screen that shows the squad redraw.
    static void Call();

    /// `Call`, and then the report of the overalls.
    static Task<> SaveAndCall();

    static std::vector<PlayerStruct> GetServerPlayer();

    /// The squad's overall, and the starters' mean.
    static std::pair<int, int> Overalls();

    static Task<bool> SyncPlayersWithTheServer();
    static Task<bool> SyncSquadOverallTheServer();

    // The payloads of those two, which the end-of-match upload carries as well.
    static QString SyncPlayersWithTheServers();
    static QString SyncSquadOverallTheServers();
};
