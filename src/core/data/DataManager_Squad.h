#pragma once

#include "core/model/Player.h"
#include "engine/tasks/Task.h"
#include "net/records/ClubRecords.h"

/// Announces changes of the squad, and reports it to the server.
class DataManager_Squad {
public:
    static bool IsMaxPlayer();
    /// Whether a card can join. When none can, a toast says so.
    static bool CheckRoom();
    /// Adds the card that the server has granted to the end of the bench, rested, and announces the squad. With a
    /// `uid` of 0 it gets one of its own.
    static PlayerPtr AddPlayer(const Player& record, std::int64_t uid);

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
