#pragma once

#include "core/model/AnalyzedMatches.h"
#include "core/model/Squad.h"
#include "core/model/Team.h"
#include "net/records/GetUserAccountResponseV3.h"

/// The whole account as the device holds it, and the content of the save file.
struct DataStruct {
    /// Whether a club has been registered.
    bool isInitialized = false;
    int lastUpdateIndex = 0;
    Team team;
    Squad squad;
    Profile profile;
    Resources res;
    UserGameplayData userGameplayData;
    DailyTask dailyTask;
    UserPackData packData;
    DailyReward dailyReward;
    Facility facility;
    GameTimers timers;
    Campaign campaign;
    FootballRaid footballRaid;
    AnalyzedMatches analyzedMatches;
    LeaderboardTicket ticket;
    Tournament tournament;
    UserCareerCollection careerStats;

    /// An account with a random squad, whose first daily reward is due.
    static DataStruct ForNewClub(const QString& teamName, const GetUserAccountResponseV3& response);

    /// An account with the server's club and squad, and no progress beyond its daily reward.
    static DataStruct FromServer(const GetUserAccountResponseV3& response);
};
BOOST_DESCRIBE_STRUCT(DataStruct, (),
                      (isInitialized, lastUpdateIndex, team, squad, profile, res, userGameplayData, dailyTask, packData,
                       dailyReward, facility, timers, campaign, footballRaid, analyzedMatches, ticket, tournament,
                       careerStats))
